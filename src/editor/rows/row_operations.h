// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/grid.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace pinwright {

// Rows held by cut and copy: the texts of columns 1 to Cols − 1 of each row,
// in order. Replaced whole by every cut or copy, never emptied by paste.
using HeldRows = std::vector<QStringList>;

// Whole-row operations on the point grid. They move only the texts of
// columns 1 to Cols − 1 and add or remove rows at the end, so column 0 keeps
// its row numbers. The selected rows run from the smaller to the larger of
// the current row and the selection row. Each returns true when it changed
// the grid's contents, which the caller then saves.

// Moves the selected rows up by one and selects them at their new place as
// whole rows, scrolling up one row when the new current row is out of view.
// Nothing when the first data row is among them.
bool MoveSelectedRowsUp(Grid& grid);
// The mirror image: nothing when the last row is among them.
bool MoveSelectedRowsDown(Grid& grid);

// Deletes the selected rows; the current row keeps its number (as far as
// rows remain) and becomes the selection as a whole row. Nothing when the
// current row is the header.
bool DeleteSelectedRows(Grid& grid);

// Appends a point with empty name, position 0, 0, the new-point scale, the
// time `now` and `symbol`, and shows the last ten rows when there are more.
void AppendBlankPoint(Grid& grid, const QDateTime& now, const QString& symbol);

// Replaces `held` with the selected rows; the grid stays as it is. False, and
// `held` untouched, when the current row is the header.
bool CopySelectedRows(const Grid& grid, HeldRows& held);

// Copies, then deletes the selected rows; the selection is left as it is.
bool CutSelectedRows(Grid& grid, HeldRows& held);

// Inserts the held rows before the current row, or after the last row when
// no data row is current (an empty page). Nothing when none are held.
bool PasteRows(Grid& grid, const HeldRows& held);

} // namespace pinwright
