/*
 * Loads a point file into a list by one of two readers, chosen by the caller's kind and not by the
 * path. Either reader finishes before Load touches the list, so a failed read leaves the list
 * unchanged, even when replacing. A text file that does not exist counts as success with a default
 * result.
 */
#include "formats/point_file_import.h"

#include "base/file_exists.h"
#include "formats/page_file.h"
#include "formats/point_duplicates.h"
#include "formats/registered_info_import.h"

namespace pinwright {

PointFileKind PointFileKindOf(const QString& path) {
    return path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
               ? PointFileKind::Text
               : PointFileKind::RegisteredInfo;
}

namespace {

void Load(PointList& points, PointList loaded, PointLoadMode mode) {
    if (mode == PointLoadMode::Replace) {
        points = std::move(loaded);
        return;
    }
    // The new points are gathered in a separate list first, so the comparison sees only the old
    // points and earlier incoming ones.
    PointList fresh = PointsNotIn(points, std::move(loaded));
    points.insert(points.end(), std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
}

} // namespace

Result<PointFileImported> ImportPointsFromFile(PointList& points, const QString& path,
                                               PointFileKind kind, PointLoadMode mode,
                                               const QDateTime& readAt) {
    PointFileImported result;
    if (kind == PointFileKind::RegisteredInfo) {
        Result<RegisteredInfoImport> read = ImportRegisteredInfoFile(path, readAt);
        if (!read)
            return Result<PointFileImported>::failure(read.errorText());
        result.complete = read->complete;
        result.namesAltered = read->namesAltered;
        // Counted before Load, which takes the points away, and before duplicates are dropped, so
        // it can exceed the number added.
        result.devicePoints = static_cast<int>(read->points.size());
        Load(points, std::move(read->points), mode);
        return result;
    }
    // No file leaves the list as it is.
    if (!FileExists(path))
        return result;
    Result<PageLinesRead> loaded = ReadPageFile(path);
    if (!loaded)
        return Result<PointFileImported>::failure(loaded.errorText());
    result.stoppedAtLine = loaded->stoppedAtLine;
    Load(points, std::move(loaded->points), mode);
    return result;
}

} // namespace pinwright
