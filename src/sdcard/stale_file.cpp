#include "sdcard/stale_file.h"

#include <QFileInfo>
#include <cstdlib>

namespace pinwright {

int IsStaleFile(const QString& path, const Clock& clock) {
    const QFileInfo info(path);
    if (!info.exists())
        return 1;
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return 1;
    const qint64 difference = modified.msecsTo(clock.now());
    return std::llabs(difference) < 10000 ? 0 : 1;
}

} // namespace pinwright
