// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

namespace pinwright {

class GridView;

// The grid as a screen reader sees it: a table of the columns the view
// shows (a column hidden by a zero width is left out, so the cells' column
// numbers are those the user sees), its first line the column headers, each
// cell named by its text and described by its column's header and its row,
// selected as the grid's own selection says. The table is installed once
// for every GridView; the view's current cell is told to screen readers as
// it moves (focused and selected; a focus event only while the grid has the
// keyboard focus).
void InstallGridAccessibility(GridView* view);

// The accessible interface of a cell: the grid's row and column (data rows
// from 1); nullptr for a cell not shown.
QAccessibleInterface* AccessibleCell(GridView* view, int gridRow, int gridCol);

} // namespace pinwright
