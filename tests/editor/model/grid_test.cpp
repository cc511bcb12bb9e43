// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/grid.h"

#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Exercises the Grid model on its own: its size, current cell, selection, scrolling, cell geometry
// and view notifications. Row 0 is the header and counts in every row number. CountingGrid adds a
// fixed first column and counts the notifications of a moved current cell, which lets a test tell
// a real move from a repeated or selection-only change.
struct CountingGrid : Grid {
    CountingGrid() : Grid(10, 7) {
        setFixedCols(1);
        onRowColChange = [this] { ++changes; };
    }
    int changes = 0;
};

} // namespace

TEST(Grid, RowsGrowAndShrinkAtTheEndKeepingTheOtherRows) {
    Grid grid(3, 2);
    grid.setTextMatrix(1, 1, "a");
    grid.setTextMatrix(2, 1, "b");
    grid.setRows(5);
    EXPECT_EQ(grid.TextMatrix(1, 1), "a");
    EXPECT_EQ(grid.TextMatrix(2, 1), "b");
    EXPECT_EQ(grid.TextMatrix(4, 1), "");
    // Shrinking drops rows from the end, here row 2 with its "b", and the text must not reappear
    // when the grid grows again.
    grid.setRows(2);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "a");
    grid.setRows(3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "") << "a dropped row comes back empty";
    grid.setRows(0);
    EXPECT_EQ(grid.Rows(), 1) << "the header row always stays";
}

TEST(Grid, RowColChangeIsRaisedOnlyWhenTheCurrentCellMoves) {
    CountingGrid grid;
    grid.setRow(3);
    EXPECT_EQ(grid.changes, 1);
    grid.setRow(3);
    EXPECT_EQ(grid.changes, 1) << "setting the same row is no change";
    grid.setCol(2);
    grid.setCol(2);
    EXPECT_EQ(grid.changes, 2);
    grid.userSelect(3, 2, 5, 2);
    EXPECT_EQ(grid.changes, 2) << "widening the selection does not move the current cell";
    // Row and column both change, from 3,2 to 4,1, yet this raises a single notification.
    grid.userSelect(4, 1, 4, 1);
    EXPECT_EQ(grid.changes, 3);
    // Three rows leave row 2 as the last, so the current row falls back from 4 to 2.
    grid.setRows(3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.changes, 4) << "dropping the current row moves the current cell";
}

TEST(Grid, SettingTheCurrentCellCollapsesTheSelection) {
    CountingGrid grid;
    grid.setRow(3);
    grid.setCol(0);
    grid.setRowSel(5);
    grid.setColSel(6);
    EXPECT_EQ(grid.RowSel(), 5);
    EXPECT_EQ(grid.ColSel(), 6);
    // Setting the row alone pulls both ends of the selection back to the current cell: the row end
    // from 5 to 2 and the column end from 6 to 0.
    grid.setRow(2);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 0);
}

TEST(Grid, TheUserCannotMakeTheFixedColumnCurrent) {
    CountingGrid grid;
    // The current cell is pushed from the fixed column 0 to column 1, and the selection runs to
    // column 6, the last of seven.
    grid.userSelect(4, 0, 6, 0);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.RowSel(), 6);
    EXPECT_EQ(grid.ColSel(), 6) << "a click on the row numbers selects whole rows";
    grid.setCol(0);
    EXPECT_EQ(grid.Col(), 0) << "the program may";
}

TEST(Grid, TopRowStaysWithinTheScrollableRange) {
    Grid grid(13, 7);
    // Rows 1 to 12 scroll and ten fit, so the highest top row is 12 - 10 + 1 = 3.
    grid.setVisibleRowCount(10);
    grid.setTopRow(3);
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_TRUE(grid.RowIsVisible(12));
    EXPECT_FALSE(grid.RowIsVisible(2));
    // The header does not scroll, so it stays visible while row 2 is out of sight.
    EXPECT_TRUE(grid.RowIsVisible(0));
    grid.setTopRow(9);
    EXPECT_EQ(grid.TopRow(), 3) << "the last row is already at the bottom";
    grid.setTopRow(-4);
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_FALSE(grid.RowIsVisible(13));
}

TEST(Grid, CellGeometryFollowsWidthsRowHeightAndScrolling) {
    Grid grid(20, 4);
    grid.setVisibleRowCount(5);
    grid.setColWidth(0, 500);
    grid.setColWidth(1, 2000);
    grid.setColWidth(2, 1000);
    grid.setRowHeight(240);
    grid.setRow(4);
    grid.setCol(2);
    // The left edge is the sum of the widths before column 2: 500 + 2000 = 2500.
    EXPECT_EQ(grid.CellLeft(), 2500);
    EXPECT_EQ(grid.CellTop(), 4 * 240);
    EXPECT_EQ(grid.CellWidth(), 1000);
    EXPECT_EQ(grid.CellHeight(), 240);
    grid.setTopRow(3);
    // With row 3 at the top only the header and row 3 lie above row 4, which puts it at 2 * 240 =
    // 480.
    EXPECT_EQ(grid.CellTop(), 2 * 240);
}

TEST(Grid, RedrawOffHoldsBackViewNotificationsUntilItIsOnAgain) {
    Grid grid(1, 7);
    int cellNotes = 0;
    int resets = 0;
    // Cell and row notes share one counter, so neither kind may slip through while redraw is off.
    grid.view.cellChanged = [&](int, int) { ++cellNotes; };
    grid.view.rowsChanged = [&] { ++cellNotes; };
    grid.view.reset = [&] { ++resets; };
    grid.setRedraw(false);
    for (int i = 0; i < 100; ++i)
        grid.appendRow({QString::number(i + 1), "x"});
    EXPECT_EQ(cellNotes, 0);
    // The 100 added rows reach the view as one reset instead of one note each.
    grid.setRedraw(true);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(grid.Rows(), 101);
    EXPECT_EQ(grid.TextMatrix(100, 0), "100");
}
