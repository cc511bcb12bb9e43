// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/page_file.h"

#include "base/file_exists.h"
#include "editor/model/point_record.h"
#include "formats/point_duplicates.h"

namespace pinwright {

// Connects the grid with page files by turning rows into points for saving, duplicate checks and
// single lines, and by putting points read from a file into rows.
QString PointLine(const Grid& grid, int row) {
    return PointLine(PointOfRow(grid, row));
}

Status SavePageFile(Grid& grid, const QString& path, PageTextChanges* changes) {
    PointList points = PointsOfGrid(grid);
    PageTextChanges made;
    const Status written = SavePageFile(points, path, &made);
    // Adjusted texts go back into the grid whatever status the write returned.
    if (made.cellsAdjusted)
        TakePointTexts(grid, points);
    if (changes)
        *changes = made;
    return written;
}

Result<PointFileLoaded> LoadPointFile(Grid& grid, int mode, const QString& path) {
    // A missing file counts as success with a default result, and the grid keeps its rows even in
    // ReplaceRows mode.
    if (!FileExists(path))
        return PointFileLoaded();
    Result<PageLinesRead> read = ReadPageFile(path);
    if (!read)
        return Result<PointFileLoaded>::failure(read.errorText());
    // Reached only after a successful read, so a failed one leaves the grid unchanged.
    PutPointsIntoGrid(grid, mode, std::move(read->points));
    return PointFileLoaded{read->stoppedAtLine};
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
