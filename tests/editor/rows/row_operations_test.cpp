// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/point_record.h"
#include "editor/rows/grid_shortcuts.h"
#include "fakes/editor_harness.h"
#include "support/page_lines.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

using pinwright::testing::NumberedPointLine;
using pinwright::testing::NumberedPoints;

// The page file of the points in this order.
QByteArray Page(std::initializer_list<int> points) {
    // The second argument k % 7 stays within 0 to 6. It has to agree with what NumberedPoints(...,
    // true) writes in start, because the tests compare lines from both.
    QByteArray bytes;
    for (int k : points)
        bytes += NumberedPointLine(k, k % 7);
    return bytes;
}

// Starts the form on one page of numbered points, then runs row operations through buttons, menu
// items and keys. Each result is checked in the page file as well as in the grid, so an operation
// must save at once to pass.
class EditorRowsTest : public ::testing::Test {
protected:
    void start(int points) {
        h.writeFile("ptmp/tmp0.tmp", NumberedPoints(points, true));
        ASSERT_TRUE(form.start());
        grid.setVisibleRowCount(10);
    }

    // The first row becomes the current one and the second the other end of the block, which may
    // lie above it. Spanning column 0 to the last column selects whole rows.
    void selectRows(int current, int other) { grid.userSelect(current, 0, other, grid.Cols() - 1); }

    QByteArray page(int index = 0) const {
        return h.readFile(QStringLiteral("ptmp/tmp%1.tmp").arg(index));
    }

    // Row numbers in column 0, which must always read 1, 2, 3, ...
    void expectNumbered() const {
        // Counting starts at 1 to leave out the header; a page without points passes with nothing
        // to check.
        for (int row = 1; row < grid.Rows(); ++row)
            EXPECT_EQ(grid.TextMatrix(row, ColNo), QString::number(row));
    }

    void clickGridMenu(const char* item) { form.gridMenu.item(QString::fromLatin1(item))->click(); }

    EditorHarness h;
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
};

} // namespace

TEST_F(EditorRowsTest, UpMovesTheSelectedBlockAndKeepsItSelected) {
    start(8);
    selectRows(3, 5);
    form.rowButtons[0].click();
    // Rows 3 to 5 move up by one and P2, which stood above them, lands below the block.
    EXPECT_EQ(page(), Page({1, 3, 4, 5, 2, 6, 7, 8}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 4);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.ColSel(), ColSymbol);
    expectNumbered();

    form.rowButtons[1].click();
    EXPECT_EQ(page(), NumberedPoints(8, true)) << "down is the mirror image";
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.RowSel(), 5);
}

TEST_F(EditorRowsTest, MovingPastEitherEndChangesAndSavesNothing) {
    start(8);
    const QByteArray untouched = "untouched";
    // This overwrites the file after the form has loaded it. Any save would replace the marker
    // text, so finding it unchanged proves that nothing was written.
    h.writeFile("ptmp/tmp0.tmp", untouched);
    selectRows(1, 3);
    form.rowButtons[0].click();
    // The current row is the last one and the block reaches upwards, so the lower end of the block
    // must be what stops the move.
    selectRows(8, 6);
    form.rowButtons[1].click();
    EXPECT_EQ(page(), untouched);
    EXPECT_EQ(grid.TextMatrix(1, ColName), "P1");
    EXPECT_EQ(grid.TextMatrix(8, ColName), "P8");
}

TEST_F(EditorRowsTest, MovingScrollsOneRowWhenTheNewCurrentRowIsOutOfView) {
    start(20);
    // With ten rows in view, top row 5 shows rows 5 to 14. Moving row 5 up to 4 leaves that range,
    // and the top row follows to 4, now showing 4 to 13.
    grid.setTopRow(5);
    selectRows(5, 5);
    form.rowButtons[0].click();
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.TopRow(), 4);

    selectRows(13, 13); // the last row in view
    form.rowButtons[1].click();
    // Row 14 is one below the view of 4 to 13, so the top row goes back to 5.
    EXPECT_EQ(grid.Row(), 14);
    EXPECT_EQ(grid.TopRow(), 5);
}

TEST_F(EditorRowsTest, DeleteRemovesTheSelectedRowsAndKeepsTheNumbering) {
    start(8);
    // The block is given from its lower end; rows 3, 4 and 5 must go all the same.
    selectRows(5, 3);
    form.rowButtons[2].click();
    EXPECT_EQ(page(), Page({1, 2, 6, 7, 8}));
    ASSERT_EQ(grid.Rows(), 6);
    expectNumbered();
    // Five points remain, so row 5 still exists and is now the last. The three-row selection
    // shrinks to that one row.
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.RowSel(), 5);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.ColSel(), ColSymbol);
}

TEST_F(EditorRowsTest, DeletingEveryRowLeavesAnEmptyPageWithoutItsMarker) {
    start(8);
    // The star marks a page that has points, and it must go once the last point is deleted.
    ASSERT_EQ(form.tabs.TabCaption(0), "P1*");
    selectRows(1, 8);
    form.gridMenu.item("deleteRowsItem")->click();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(page(), "");
    EXPECT_EQ(form.tabs.TabCaption(0), "P1");

    form.rowButtons[2].click(); // nothing is current now
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_F(EditorRowsTest, ABlankPointGoesAtTheEndAndTheLastTenRowsComeIntoView) {
    // The new point is dated from this fixed clock, so the expected line can be written out in
    // full.
    h.clock.fixed = QDateTime(QDate(2024, 2, 29), QTime(7, 8, 9));
    const struct {
        int points;
        int topRow;
    } cases[] = {{9, 1}, {11, 3}};
    // Nine points and a new one make ten rows, which all fit, so the top stays at 1. Eleven and a
    // new one make twelve, and rows 3 to 12 come into view.
    for (const auto& c : cases) {
        h.writeFile("ptmp/tmp0.tmp", NumberedPoints(c.points, true));
        h.makeForm();
        ASSERT_TRUE(h.form->start());
        // The grid is taken from h.form after makeForm, since the fixture's own references were
        // bound before it.
        Grid& g = h.form->grid;
        g.setVisibleRowCount(10);
        // Must be set before the click, because the new point takes its symbol from here: the
        // added line ends in ",5,0".
        h.form->defaultSymbol = "5";
        h.form->blankRowButton.click();
        EXPECT_EQ(h.readFile("ptmp/tmp0.tmp"),
                  NumberedPoints(c.points, true) + ",0,0,6259,2024/02/29 07:08:09,5,0\n");
        EXPECT_EQ(g.TextMatrix(c.points + 1, ColNo), QString::number(c.points + 1));
        EXPECT_EQ(g.TopRow(), c.topRow) << c.points << " points";
    }
}

TEST_F(EditorRowsTest, CopiedRowsPasteOnAnotherPageAgainAndAgain) {
    start(8);
    selectRows(2, 3);
    clickGridMenu("copyRowsItem");
    EXPECT_EQ(page(), NumberedPoints(8, true)) << "copy changes nothing";

    form.tabs.pressMouse(TabStrip::LeftButton, 1);
    form.tabs.releaseMouse(TabStrip::LeftButton);
    h.writeFile("ptmp/tmp1.tmp", Page({20, 21}));
    // The file was written after the tab was opened, so the page has to be read again before its
    // rows are in the grid.
    form.pages().readPage(1);
    grid.userSelect(1, 1, 1, 1);
    clickGridMenu("pasteRowsItem");
    EXPECT_EQ(page(1), Page({2, 3, 20, 21}));
    // Pasting does not use up the held rows, and they outlive the change of page.
    clickGridMenu("pasteRowsItem");
    EXPECT_EQ(page(1), Page({2, 3, 2, 3, 20, 21}));
    expectNumbered();

    // With the header row current the rows go at the end, never above it.
    grid.userSelect(0, 1, 0, 1);
    clickGridMenu("pasteRowsItem");
    EXPECT_EQ(page(1), Page({2, 3, 2, 3, 20, 21, 2, 3}));
    EXPECT_EQ(grid.TextMatrix(0, ColName), QStringLiteral("名称"));
    expectNumbered();
}

TEST_F(EditorRowsTest, CutTakesTheRowsOutAndPasteOnAnEmptyPageAppendsThem) {
    start(5);
    // Though selected from the bottom up, the cut rows are held in page order, and the paste below
    // gives 2, 3, 4.
    selectRows(4, 2);
    clickGridMenu("cutRowsItem");
    EXPECT_EQ(page(), Page({1, 5}));
    expectNumbered();

    form.tabs.pressMouse(TabStrip::LeftButton, 2);
    form.tabs.releaseMouse(TabStrip::LeftButton);
    // Without points there is no row to insert before, so the paste has to append.
    ASSERT_EQ(grid.Rows(), 1);
    clickGridMenu("pasteRowsItem");
    EXPECT_EQ(page(2), Page({2, 3, 4}));
    expectNumbered();
}

TEST_F(EditorRowsTest, PasteBeforeAnyCutOrCopyChangesNothing) {
    start(3);
    const QByteArray untouched = "untouched";
    h.writeFile("ptmp/tmp0.tmp", untouched);
    grid.userSelect(2, 1, 2, 1);
    clickGridMenu("pasteRowsItem");
    clickGridMenu("gridMenuCancelItem");
    EXPECT_EQ(page(), untouched);
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_F(EditorRowsTest, KeyboardShortcutsRunTheSameOperations) {
    start(4);
    selectRows(2, 2);
    EXPECT_TRUE(grid.raiseKeyDown(kKeyDown, kAltMask));
    EXPECT_EQ(page(), Page({1, 3, 2, 4}));
    EXPECT_TRUE(grid.raiseKeyDown(kKeyUp, kAltMask));
    EXPECT_EQ(page(), NumberedPoints(4, true));

    selectRows(1, 1);
    EXPECT_TRUE(grid.raiseKeyDown(kKeyC, kCtrlMask));
    // P1 is held and row 4 is current, so the paste puts it before P4: 1, 2, 3, 1, 4. Cutting rows
    // 2 and 3 then leaves 1, 1, 4.
    selectRows(4, 4);
    EXPECT_TRUE(grid.raiseKeyDown(kKeyV, kCtrlMask));
    EXPECT_EQ(page(), Page({1, 2, 3, 1, 4}));
    selectRows(2, 3);
    EXPECT_TRUE(grid.raiseKeyDown(kKeyX, kCtrlMask));
    EXPECT_EQ(page(), Page({1, 1, 4}));
    selectRows(3, 3);
    EXPECT_TRUE(grid.raiseKeyDown(kKeyDelete, 0));
    EXPECT_EQ(page(), Page({1, 1}));

    // Modifiers must match exactly: an extra Ctrl or Shift, or a missing Alt, leaves the key
    // unhandled and the page as it was.
    EXPECT_FALSE(grid.raiseKeyDown(kKeyDelete, kCtrlMask));
    EXPECT_FALSE(grid.raiseKeyDown(kKeyUp, 0));
    EXPECT_FALSE(grid.raiseKeyDown(kKeyX, kCtrlMask | kShiftMask));
    EXPECT_EQ(page(), Page({1, 1}));
}
