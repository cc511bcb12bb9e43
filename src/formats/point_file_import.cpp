#include "formats/point_file_import.h"

#include "editor/model/page_file.h"
#include "formats/registered_info_staging.h"

namespace pinwright {

PointFileKind pointFileKindOf(const QString& path) {
    return path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
               ? PointFileKind::Text
               : PointFileKind::RegisteredInfo;
}

PointFileImport importPointFile(Grid& grid, const QString& path, PointFileKind kind, int mode,
                                const QString& stagingPath, const QDateTime& readAt) {
    PointFileImport result;
    QString source = path;
    if (kind == PointFileKind::RegisteredInfo) {
        const StagingRead staged = readRegisteredInfoIntoStaging(path, stagingPath, readAt);
        if (!staged.opened || !staged.staged) {
            result.errorText = staged.errorText;
            return result;
        }
        result.complete = staged.complete;
        result.namesAltered = staged.namesAltered;
        result.stagedPoints = staged.points;
        source = stagingPath;
    }
    const PointFileReadResult loaded = LoadPointFile(grid, mode, source);
    result.ok = loaded.ok;
    result.errorText = loaded.errorText;
    return result;
}

} // namespace pinwright
