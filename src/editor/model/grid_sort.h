// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/grid.h"

namespace pinwright {

// True for the grid columns a header click sorts by: every column of the
// point record (name, latitude, longitude, scale, date, symbol), not the
// row numbers of column 0.
bool IsSortableColumn(int col);

// Puts the grid's data rows in the order of column `col`: names by Japanese
// collation (kana before kanji, hiragana and katakana together, width and
// case second), latitude, longitude, scale and symbol by their numeric
// value, dates by the moment they name. Rows whose cell is empty or does
// not read as the column's kind go last in either direction; equal cells
// keep their order (the sort is stable), so sorting by one column and then
// by another orders by both. Column 0 is numbered anew, the current cell
// follows its row and the selection collapses onto it. Row 0, the header,
// stays. Nothing happens for a column that is not sortable.
void SortGridRows(Grid& grid, int col, bool ascending);

} // namespace pinwright
