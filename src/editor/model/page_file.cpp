#include "editor/model/page_file.h"

#include "base/file_exists.h"
#include "editor/model/point_record.h"
#include "formats/point_duplicates.h"

namespace pinwright {

QString PointLine(const Grid& grid, int row) {
    return PointLine(PointOfRow(grid, row));
}

PageSaveResult SavePageFile(Grid& grid, const QString& path) {
    PointList points = PointsOfGrid(grid);
    const PageSaveResult result = SavePageFile(points, path);
    if (result.cellsAdjusted)
        TakePointTexts(grid, points);
    return result;
}

PointFileReadResult LoadPointFile(Grid& grid, int mode, const QString& path) {
    if (!FileExists(path))
        return {};
    PageFileRead read = ReadPageFile(path);
    if (!read.ok)
        return {false, read.errorText, 0};
    PutPointsIntoGrid(grid, mode, std::move(read.points));
    return {true, QString(), read.stoppedAtLine};
}

bool IsDuplicatePoint(const Grid& grid, const QStringList& fields) {
    if (fields.size() < 3)
        return false;
    for (int row = 1; row < grid.Rows(); ++row)
        if (IsSamePlace(grid.TextMatrix(row, ColName), grid.TextMatrix(row, ColLatitude),
                        grid.TextMatrix(row, ColLongitude), fields[0], fields[1], fields[2]))
            return true;
    return false;
}

} // namespace pinwright
