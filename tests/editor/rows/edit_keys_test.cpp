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

// Simulated keys, clicks and page steps drive the cell editor laid over the grid, and the results
// are read from the grid, the editor, the undo history and the page files. A test calls start
// first, which writes the files and then starts the form that loads them. It then selects a cell,
// raises keys and compares the saved page with the expected lines, so a store that reaches only
// the grid is noticed too.
class EditorEditKeysTest : public ::testing::Test {
protected:
    void start(int points) {
        h.writeFile("ptmp/tmp0.tmp", NumberedPoints(points));
        // The last page gets one point named P9, which the page step test looks for after going
        // round from the first page.
        h.writeFile("ptmp/tmp9.tmp", NumberedPointLine(9));
        ASSERT_TRUE(form.start());
        // Ten visible rows fix the scroll arithmetic: with row 1 on top, row 11 is the first one
        // out of view.
        grid.setVisibleRowCount(10);
    }
    QByteArray page(int index = 0) const {
        return h.readFile(QStringLiteral("ptmp/tmp%1.tmp").arg(index));
    }
    void select(int row, int col) { grid.userSelect(row, col, row, col); }

    // The harness must stay the first member, because the two references below are initialised
    // from it in declaration order.
    EditorHarness h;
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
};

} // namespace

TEST_F(EditorEditKeysTest, F2AndEnterOpenTheEditorWithTheCellsTextSelected) {
    start(3);
    select(2, ColName);
    EXPECT_TRUE(grid.raiseKeyDown(kKeyF2, 0));
    ASSERT_TRUE(form.cellEditor.Visible());
    EXPECT_EQ(form.cellEditor.Text(), "P2");
    // Two characters is the whole of "P2", so the next typed character would replace all of it.
    EXPECT_EQ(form.cellEditor.SelLength(), 2);
    form.rows().CancelCellEdit();

    EXPECT_FALSE(grid.raiseKeyDown(kKeyF2, kShiftMask)) << "Shift+F2 is not F2";
    EXPECT_FALSE(form.cellEditor.Visible());
    // Enter reaches the grid as a key press with code 13, whereas F2 comes as a key down.
    grid.raiseKeyPress(13);
    EXPECT_TRUE(form.cellEditor.Visible());
}

TEST_F(EditorEditKeysTest, TypingOnTheGridReplacesTheTextWithTheTypedCharacter) {
    start(3);
    const struct {
        int keyAscii;
        const char* text;
    } cases[] = {{'a', "a"}, {'7', "7"}, {' ', " "}, {0x6771 /* 東 */, "東"}};
    for (const auto& c : cases) {
        select(1, ColName);
        grid.raiseKeyPress(c.keyAscii);
        ASSERT_TRUE(form.cellEditor.Visible()) << c.text;
        EXPECT_EQ(form.cellEditor.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(form.cellEditor.SelLength(), 0) << "the caret after the character";
        // The typed character is one UTF-16 unit, for 東 as well, so position 1 with no selection
        // lies just behind it.
        EXPECT_EQ(form.cellEditor.SelStart(), 1);
        form.rows().CancelCellEdit();
    }
    // Backspace, Tab, Escape and Delete also have character codes, but they must not open the
    // editor as typed text does.
    for (int control : {8, 9, 27, 0x7F}) {
        grid.raiseKeyPress(control);
        EXPECT_FALSE(form.cellEditor.Visible()) << control;
    }
    EXPECT_EQ(page(), NumberedPoints(3)) << "nothing was stored";
}

TEST_F(EditorEditKeysTest, EnterStoresTheTextAndMovesDownWithinOneUndoStep) {
    start(3);
    select(1, ColLatitude);
    grid.raiseKeyPress('5');
    // The first key opened the editor with "5"; this replaces its whole text before Enter stores
    // it.
    form.cellEditor.userEdited("35.5");
    form.cellEditor.raiseKeyPress(13);
    EXPECT_FALSE(form.cellEditor.Visible());
    EXPECT_EQ(grid.TextMatrix(1, ColLatitude), "35.500000");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), ColLatitude);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(page(), "P1,35.500000,1.000000,6259,2008/05/01 13:45:00,3,0\n" +
                          NumberedPointLine(2) + NumberedPointLine(3));

    // A single undo must bring back both the old text and the old current row, so the move down
    // belongs to the same step as the edit.
    form.history().undo();
    EXPECT_EQ(page(), NumberedPoints(3));
    EXPECT_EQ(grid.Row(), 1);
    form.history().redo();
    EXPECT_EQ(grid.Row(), 2) << "redo comes back to the cell below";

    // On the last row Enter stores and stays.
    select(3, ColName);
    grid.raiseKeyPress('Z');
    form.cellEditor.raiseKeyPress(13);
    EXPECT_EQ(grid.TextMatrix(3, ColName), "Z");
    EXPECT_EQ(grid.Row(), 3);

    // A refused text keeps the cell and the editor's row.
    select(1, ColSymbol);
    // 9 lies outside the symbol codes 0 to 6, so Enter neither changes the "3" nor moves down.
    grid.raiseKeyPress('9');
    form.cellEditor.raiseKeyPress(13);
    EXPECT_EQ(grid.TextMatrix(1, ColSymbol), "3");
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(EditorEditKeysTest, EnterScrollsTheCellBelowIntoView) {
    start(30);
    grid.setTopRow(1);
    select(10, ColName);
    grid.raiseKeyPress('x');
    form.cellEditor.raiseKeyPress(13);
    EXPECT_EQ(grid.Row(), 11);
    EXPECT_TRUE(grid.RowIsVisible(11));
    // Rows 1 to 10 were in view; moving the top by one shows rows 2 to 11, the least scroll that
    // reveals row 11.
    EXPECT_EQ(grid.TopRow(), 2);
}

TEST_F(EditorEditKeysTest, EscapeLeavesTheCellAsItWasAndSavesNothing) {
    start(2);
    const QByteArray before = page();
    select(2, ColName);
    grid.raiseDblClick();
    form.cellEditor.userEdited("changed");
    form.cellEditor.raiseKeyPress(27);
    EXPECT_FALSE(form.cellEditor.Visible());
    EXPECT_EQ(grid.TextMatrix(2, ColName), "P2");
    // The focus loss that hiding the editor causes stores nothing either.
    form.cellEditor.raiseLostFocus();
    EXPECT_EQ(grid.TextMatrix(2, ColName), "P2");
    EXPECT_EQ(page(), before);
    // A disabled undo item shows that the cancelled edit left nothing in the history.
    EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled()) << "no undo step";
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(EditorEditKeysTest, PageStepsGoRoundAndSaveAndReadLikeATabClick) {
    start(2);
    select(1, ColName);
    grid.raiseKeyPress('N');
    form.cellEditor.userEdited("New");
    form.pages().StepPage(-1); // from P1 round to P10, storing the open edit first
    EXPECT_EQ(form.tabs.Tab(), 9);
    EXPECT_EQ(page(0),
              "New,1.000000,1.000000,6259,2008/05/01 13:45:00,3,0\n" + NumberedPointLine(2));
    // Rows() counts the header, so one point gives 2.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, ColName), "P9");
    EXPECT_EQ(form.tabs.ToolTipText(), form.tabs.Caption());

    form.pages().StepPage(1);
    EXPECT_EQ(form.tabs.Tab(), 0);
    EXPECT_EQ(grid.TextMatrix(1, ColName), "New");
    form.pages().StepPage(1);
    EXPECT_EQ(form.tabs.Tab(), 1);
    // No file was written for the second page, so just the header row is left.
    EXPECT_EQ(grid.Rows(), 1);
    form.pages().ShowPage(9);
    EXPECT_EQ(form.tabs.Tab(), 9);
    // Pages are numbered 0 to 9; 10 is ignored and the current tab stays.
    form.pages().ShowPage(10);
    EXPECT_EQ(form.tabs.Tab(), 9) << "no such page";
}
