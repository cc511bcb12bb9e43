// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/card_folder.h"

#include <QDir>

namespace pinwright {

QString CardFolder(const QString& drive) {
#ifdef _WIN32
    const bool letter =
        (drive.size() == 1 || (drive.size() == 2 && drive[1] == u':')) && drive[0].isLetter();
    if (letter)
        return QString(drive[0]) + QStringLiteral(":/");
#endif
    return drive;
}

QString CardFile(const QString& drive, const QString& name) {
    return QDir(CardFolder(drive)).filePath(name);
}

} // namespace pinwright
