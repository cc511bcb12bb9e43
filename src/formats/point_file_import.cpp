#include "formats/point_file_import.h"

#include "base/file_exists.h"
#include "formats/page_file.h"
#include "formats/point_duplicates.h"
#include "formats/registered_info_staging.h"

namespace pinwright {

PointFileKind PointFileKindOf(const QString& path) {
    return path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
               ? PointFileKind::Text
               : PointFileKind::RegisteredInfo;
}

Result<PointFileImported> ImportPointsFromFile(PointList& points, const QString& path,
                                               PointFileKind kind, int mode,
                                               const QString& stagingPath,
                                               const QDateTime& readAt) {
    PointFileImported result;
    QString source = path;
    if (kind == PointFileKind::RegisteredInfo) {
        const StagingRead staged = ReadRegisteredInfoIntoStaging(path, stagingPath, readAt);
        if (!staged.opened || !staged.staged)
            return Result<PointFileImported>::failure(staged.errorText);
        result.complete = staged.complete;
        result.namesAltered = staged.namesAltered;
        result.stagedPoints = staged.points;
        source = stagingPath;
    }
    // No file leaves the list as it is.
    if (!FileExists(source))
        return result;
    Result<PageLinesRead> loaded = ReadPageFile(source);
    if (!loaded)
        return Result<PointFileImported>::failure(loaded.errorText());
    result.stoppedAtLine = loaded->stoppedAtLine;
    if (mode == 0) {
        points = std::move(loaded->points);
        return result;
    }
    PointList fresh = PointsNotIn(points, std::move(loaded->points));
    points.insert(points.end(), std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
    return result;
}

} // namespace pinwright
