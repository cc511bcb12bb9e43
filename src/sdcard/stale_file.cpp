// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/stale_file.h"

#include <QFileInfo>
#include <cstdlib>

namespace pinwright {

int IsStaleFile(const QString& path, const Clock& clock) {
    return IsFreshFile(path, clock) ? 0 : 1;
}

bool IsFreshFile(const QString& path, const Clock& clock) {
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return false;
    const qint64 difference = modified.msecsTo(clock.now());
    return std::llabs(difference) < 10000;
}

} // namespace pinwright
