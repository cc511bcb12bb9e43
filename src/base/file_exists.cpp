// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_exists.h"

#include <QFileInfo>

namespace pinwright {

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

} // namespace pinwright
