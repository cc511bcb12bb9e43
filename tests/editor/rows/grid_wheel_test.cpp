// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/grid.h"
#include "editor/rows/grid_wheel.h"

#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// A grid of `points` data rows that shows ten at once.
Grid GridOf(int points) {
    // Row 0 is the header, hence one row more than there are points.
    Grid grid(points + 1, 7);
    grid.setVisibleRowCount(10);
    return grid;
}

} // namespace

TEST(GridWheelTest, EachWheelEventScrollsOneRowWhateverItsSize) {
    const struct {
        int notches;
        int topRow; // from row 5
    } cases[] = {
        {1, 4},  // away from the user
        {3, 4},  // several notches in one event: still one row
        {-1, 6}, // towards the user
        {-3, 6}, // several towards: one row
        {0, 5},  // no notch: nothing
    };
    for (const auto& c : cases) {
        // A fresh grid for each case keeps the hook and the top row of one case out of the next.
        Grid grid = GridOf(30);
        grid.setTopRow(5);
        ASSERT_TRUE(HookGridWheel(grid));
        // The result must be true exactly when the top row moved, so the case that stays at row 5
        // expects false.
        EXPECT_EQ(grid.ScrollGridRows(c.notches), c.topRow != 5) << "notches " << c.notches;
        EXPECT_EQ(grid.TopRow(), c.topRow) << "notches " << c.notches;
    }
}

TEST(GridWheelTest, TheGridStopsAtItsFirstAndLastPage) {
    Grid grid = GridOf(20);
    ASSERT_TRUE(HookGridWheel(grid));
    EXPECT_FALSE(grid.ScrollGridRows(1)) << "already at the first row";
    EXPECT_EQ(grid.TopRow(), 1);
    // Fifteen steps are more than the ten that are possible: with 20 points and ten in view, the
    // last top row is 20 - 10 + 1 = 11.
    for (int k = 0; k < 15; ++k)
        grid.ScrollGridRows(-1);
    EXPECT_EQ(grid.TopRow(), 11) << "the last ten rows in view";
}

TEST(GridWheelTest, AGridWithAllRowsInViewDoesNotScroll) {
    // Ten points fill the view exactly, the largest count that needs no scrolling.
    Grid grid = GridOf(10);
    ASSERT_TRUE(HookGridWheel(grid));
    EXPECT_FALSE(grid.ScrollGridRows(-1));
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST(GridWheelTest, TheWheelScrollsOnlyWhileHooked) {
    Grid grid = GridOf(30);
    EXPECT_FALSE(grid.ScrollGridRows(-1)) << "not hooked: the grid ignores the wheel";
    EXPECT_EQ(grid.TopRow(), 1);

    ASSERT_TRUE(HookGridWheel(grid));
    ASSERT_TRUE(HookGridWheel(grid)) << "a second hook changes nothing";
    EXPECT_TRUE(grid.ScrollGridRows(-1));
    EXPECT_EQ(grid.TopRow(), 2);

    // One unhook is enough after two hooks, so hooks are not counted.
    EXPECT_TRUE(UnhookGridWheel(grid));
    EXPECT_FALSE(grid.ScrollGridRows(-1)) << "unhooked, the wheel no longer scrolls";
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_TRUE(UnhookGridWheel(grid)) << "unhooking twice is harmless";
    EXPECT_FALSE(grid.wheelScrolling());
}
