// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/qt_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace pinwright {

bool QtShell::open(const QString& addressOrPath) {
    // A path of an existing file opens the file; anything else is an address.
    if (QFileInfo::exists(addressOrPath))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(addressOrPath));
    const QUrl url(addressOrPath, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace pinwright
