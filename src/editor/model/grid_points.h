// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/grid.h"
#include "formats/point.h"

namespace pinwright {

// Between the grid's data rows and the point list that the formats read and
// write: columns 1 to 6 of a row are the six stored texts of a point.

Point PointOfRow(const Grid& grid, int row);
PointList PointsOfGrid(const Grid& grid);

// How AppendPointsToGrid treats the grid's rows.
enum PointFileMode : int {
    ReplaceRows = 0, // any other value appends, skipping duplicates
    AppendRows = 1,
};

// Puts the points into the grid: mode ReplaceRows starts from the header row
// alone; any other mode appends and leaves out points already on the page
// (PointsNotIn). Column 0 of each new row gets its row number. Returns how
// many rows were added.
int PutPointsIntoGrid(Grid& grid, int mode, PointList points);

// Makes each data row hold the texts of the point of the same index, where
// they differ (after a save adjusted them).
void TakePointTexts(Grid& grid, const PointList& points);

} // namespace pinwright
