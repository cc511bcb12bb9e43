#include "editor/grid_shortcuts.h"
#include "editor/model/point_record.h"
#include "fakes/form1_harness.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::Form1Harness;

namespace {

QByteArray Line(int k) {
    const QByteArray n = QByteArray::number(k);
    return "P" + n + "," + n + ".000000," + n + ".000000,6259,2008/05/01 13:45:00,3,0\n";
}

QByteArray Points(int count) {
    QByteArray bytes;
    for (int k = 1; k <= count; ++k)
        bytes += Line(k);
    return bytes;
}

class Form1EditKeysTest : public ::testing::Test {
protected:
    void start(int points) {
        h.writeFile("ptmp/tmp0.tmp", Points(points));
        h.writeFile("ptmp/tmp9.tmp", Line(9));
        ASSERT_TRUE(form.Forminit());
        grid.setVisibleRowCount(10);
    }
    QByteArray page(int index = 0) const {
        return h.readFile(QStringLiteral("ptmp/tmp%1.tmp").arg(index));
    }
    void select(int row, int col) { grid.userSelect(row, col, row, col); }

    Form1Harness h;
    Form1& form = *h.form;
    Grid& grid = form.MSFlexGrid1;
};

} // namespace

TEST_F(Form1EditKeysTest, F2AndEnterOpenTheEditorWithTheCellsTextSelected) {
    start(3);
    select(2, ColName);
    EXPECT_TRUE(grid.raiseKeyDown(kKeyF2, 0));
    ASSERT_TRUE(form.Text1.Visible());
    EXPECT_EQ(form.Text1.Text(), "P2");
    EXPECT_EQ(form.Text1.SelLength(), 2);
    form.CancelCellEdit();

    EXPECT_FALSE(grid.raiseKeyDown(kKeyF2, kShiftMask)) << "Shift+F2 is not F2";
    EXPECT_FALSE(form.Text1.Visible());
    grid.raiseKeyPress(13);
    EXPECT_TRUE(form.Text1.Visible());
}

TEST_F(Form1EditKeysTest, TypingOnTheGridReplacesTheTextWithTheTypedCharacter) {
    start(3);
    const struct {
        int keyAscii;
        const char* text;
    } cases[] = {{'a', "a"}, {'7', "7"}, {' ', " "}, {0x6771 /* 東 */, "東"}};
    for (const auto& c : cases) {
        select(1, ColName);
        grid.raiseKeyPress(c.keyAscii);
        ASSERT_TRUE(form.Text1.Visible()) << c.text;
        EXPECT_EQ(form.Text1.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(form.Text1.SelLength(), 0) << "the caret after the character";
        EXPECT_EQ(form.Text1.SelStart(), 1);
        form.CancelCellEdit();
    }
    for (int control : {8, 9, 27, 0x7F}) {
        grid.raiseKeyPress(control);
        EXPECT_FALSE(form.Text1.Visible()) << control;
    }
    EXPECT_EQ(page(), Points(3)) << "nothing was stored";
}

TEST_F(Form1EditKeysTest, EnterStoresTheTextAndMovesDownWithinOneUndoStep) {
    start(3);
    select(1, ColLatitude);
    grid.raiseKeyPress('5');
    form.Text1.userEdited("35.5");
    form.Text1.raiseKeyPress(13);
    EXPECT_FALSE(form.Text1.Visible());
    EXPECT_EQ(grid.TextMatrix(1, ColLatitude), "35.500000");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), ColLatitude);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(page(), "P1,35.500000,1.000000,6259,2008/05/01 13:45:00,3,0\n" + Line(2) + Line(3));

    form.menu_undo_Click();
    EXPECT_EQ(page(), Points(3));
    EXPECT_EQ(grid.Row(), 1);
    form.menu_redo_Click();
    EXPECT_EQ(grid.Row(), 2) << "redo comes back to the cell below";

    // On the last row Enter stores and stays.
    select(3, ColName);
    grid.raiseKeyPress('Z');
    form.Text1.raiseKeyPress(13);
    EXPECT_EQ(grid.TextMatrix(3, ColName), "Z");
    EXPECT_EQ(grid.Row(), 3);

    // A refused text keeps the cell and the editor's row.
    select(1, ColSymbol);
    grid.raiseKeyPress('9');
    form.Text1.raiseKeyPress(13);
    EXPECT_EQ(grid.TextMatrix(1, ColSymbol), "3");
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(Form1EditKeysTest, EnterScrollsTheCellBelowIntoView) {
    start(30);
    grid.setTopRow(1);
    select(10, ColName);
    grid.raiseKeyPress('x');
    form.Text1.raiseKeyPress(13);
    EXPECT_EQ(grid.Row(), 11);
    EXPECT_TRUE(grid.RowIsVisible(11));
    EXPECT_EQ(grid.TopRow(), 2);
}

TEST_F(Form1EditKeysTest, EscapeLeavesTheCellAsItWasAndSavesNothing) {
    start(2);
    const QByteArray before = page();
    select(2, ColName);
    grid.raiseDblClick();
    form.Text1.userEdited("changed");
    form.Text1.raiseKeyPress(27);
    EXPECT_FALSE(form.Text1.Visible());
    EXPECT_EQ(grid.TextMatrix(2, ColName), "P2");
    // The focus loss that hiding the editor causes stores nothing either.
    form.Text1.raiseLostFocus();
    EXPECT_EQ(grid.TextMatrix(2, ColName), "P2");
    EXPECT_EQ(page(), before);
    EXPECT_FALSE(form.menuedit.item("menu_undo")->Enabled()) << "no undo step";
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(Form1EditKeysTest, PageStepsGoRoundAndSaveAndReadLikeATabClick) {
    start(2);
    select(1, ColName);
    grid.raiseKeyPress('N');
    form.Text1.userEdited("New");
    form.StepPage(-1); // from P1 round to P10, storing the open edit first
    EXPECT_EQ(form.SSTab1.Tab(), 9);
    EXPECT_EQ(page(0), "New,1.000000,1.000000,6259,2008/05/01 13:45:00,3,0\n" + Line(2));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, ColName), "P9");
    EXPECT_EQ(form.SSTab1.ToolTipText(), form.SSTab1.Caption());

    form.StepPage(1);
    EXPECT_EQ(form.SSTab1.Tab(), 0);
    EXPECT_EQ(grid.TextMatrix(1, ColName), "New");
    form.StepPage(1);
    EXPECT_EQ(form.SSTab1.Tab(), 1);
    EXPECT_EQ(grid.Rows(), 1);
    form.ShowPage(9);
    EXPECT_EQ(form.SSTab1.Tab(), 9);
    form.ShowPage(10);
    EXPECT_EQ(form.SSTab1.Tab(), 9) << "no such page";
}
