// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/grid.h"
#include "editor/model/grid_points.h"
#include "formats/page_file.h"

#include <QString>
#include <QStringList>

namespace pinwright {

// The page file format (formats/page_file.h) for the editor's grid.

// The line of a data row, as PointLine writes its point.
QString PointLine(const Grid& grid, int row);

// Writes the grid's data rows to the page file at path. The old file is
// replaced only once the new one is completely written; with no data rows
// the file is empty. Cells that the file could not hold as they were now
// hold exactly what was written, whether or not the write then succeeded;
// when given, `changes` tells what changed.
Status SavePageFile(Grid& grid, const QString& path, PageTextChanges* changes = nullptr);

struct PointFileLoaded {
    // Reading stopped early at this line (from 1) although lines follow it;
    // 0 when the file was read to its end.
    int stoppedAtLine = 0;
};

// Reads a file in the page file format into the grid. No file at path
// leaves the grid as it is. Mode ReplaceRows starts from the header row
// alone; any other mode appends and skips lines whose point is already on
// the page (IsDuplicatePoint). Reading stops at the first line with fewer
// than six fields. Column 0 of each new row gets its row number; columns 1
// to 6 get the first six fields unchanged. A file that exists but cannot be
// read is an error and leaves the grid as it is.
Result<PointFileLoaded> LoadPointFile(Grid& grid, int mode, const QString& path);

// True when some data row (columns 1 to 3) is the same place, as IsSamePlace
// tells, as the name, latitude and longitude in fields[0] to fields[2].
bool IsDuplicatePoint(const Grid& grid, const QStringList& fields);

} // namespace pinwright
