// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Page file bytes of text written here in UTF-8.
QByteArray Sjis(const char* text) {
    return EncodeShiftJis(QString::fromUtf8(text)).bytes;
}

// The two records differ in symbol, 3 and 2, and the first name is Japanese, so the comparisons
// also cover the Shift-JIS encoding of the page file.
const QByteArray kTwoPoints = Sjis("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                                   "B,1.000000,2.000000,6259,2008/05/01 13:45:00,2,0\n");

class EditorEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", kTwoPoints);
        ASSERT_TRUE(form.start());
    }

    QByteArray page() const { return h.readFile("ptmp/tmp0.tmp"); }

    // Double-clicks the cell, types `text` and presses Enter in the editor.
    void type(int row, int col, const QString& text) {
        // The editor is driven through the same events a user causes: select, double-click, edit,
        // then key 13 for Enter. The assertion stops the typing if no editor opened, as on the
        // header row.
        grid.userSelect(row, col, row, col);
        grid.raiseDblClick();
        ASSERT_TRUE(form.cellEditor.Visible());
        form.cellEditor.userEdited(text);
        form.cellEditor.raiseKeyPress(13);
    }

    EditorHarness h;
    // Both references are bound while the fixture is constructed, so the harness must stay
    // declared above them.
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
};

} // namespace

TEST_F(EditorEditingTest, TheEditorOpensOverTheCellWithItsTextSelected) {
    grid.userSelect(2, ColName, 2, ColName);
    grid.raiseKeyPress(13);
    const TextBox& editor = form.cellEditor;
    ASSERT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text(), "B");
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_EQ(editor.SelLength(), 1);
    // The cell's position is relative to the grid, so the grid's own offset is added to place the
    // editor over it.
    EXPECT_EQ(editor.Left(), grid.Left() + grid.CellLeft());
    EXPECT_EQ(editor.Top(), grid.Top() + grid.CellTop());
    EXPECT_EQ(editor.Width(), 2000);
    EXPECT_EQ(editor.Height(), grid.CellHeight() + 20);
    // The presenter keeps the cell being edited apart from the grid's selection, which may move on
    // before the text is stored.
    EXPECT_EQ(form.rows().editRow(), 2);
    EXPECT_EQ(form.rows().editCol(), ColName);
}

TEST_F(EditorEditingTest, TheHeaderRowAndAnEmptyPageOpenNoEditor) {
    grid.setRow(0);
    grid.raiseDblClick();
    grid.raiseKeyPress(13);
    EXPECT_FALSE(form.cellEditor.Visible());

    // One row means the header alone, which is how an empty page looks.
    grid.setRows(1);
    grid.raiseDblClick();
    EXPECT_FALSE(form.cellEditor.Visible());
    EXPECT_EQ(page(), kTwoPoints) << "nothing was stored";
}

TEST_F(EditorEditingTest, EnterStoresTheNormalisedTextAndRewritesThePage) {
    type(1, ColLatitude, "35.5");
    EXPECT_FALSE(form.cellEditor.Visible());
    EXPECT_EQ(grid.TextMatrix(1, ColLatitude), "35.500000");
    EXPECT_EQ(page(), Sjis("東京駅,35.500000,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                           "B,1.000000,2.000000,6259,2008/05/01 13:45:00,2,0\n"));

    type(2, ColDate, "2008/5/1");
    type(2, ColScale, "123abc");
    type(2, ColName, "丸の内");
    // Splitting drops the line break. The record shows all three edits together: the new name, the
    // scale cut to 123 and the date completed with midnight.
    EXPECT_EQ(page().split('\n')[1], Sjis("丸の内,1.000000,2.000000,123,2008/05/01 00:00:00,2,0"));
}

TEST_F(EditorEditingTest, SymbolsOutOfRangeAreRefusedAndEmptyGivesTheDefault) {
    // Choosing a symbol in the list sets the default that an empty symbol cell later receives.
    form.symbolChoice.userSelected(5);
    ASSERT_EQ(form.defaultSymbol, "5");
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"7", "2"}, {"-1", "2"}, {"", "5"}, {"2.6", "3"}};
    for (const auto& c : cases) {
        // Puts "2" back before each case, so that a refused "7" or "-1" is seen to leave the old
        // symbol.
        grid.setTextMatrix(2, ColSymbol, "2");
        type(2, ColSymbol, c.typed);
        EXPECT_EQ(grid.TextMatrix(2, ColSymbol), c.stored) << c.typed;
        // Row 2 is the last record, so its symbol and the closing 0 end the file.
        EXPECT_TRUE(page().endsWith(QByteArray(",") + c.stored + ",0\n")) << c.typed;
    }
}

TEST_F(EditorEditingTest, ACoordinateThatIsNoneIsRefusedWithAMessage) {
    type(1, ColLatitude, "abc");
    // A refusal still closes the editor; the cell keeps its old text and one message is shown.
    EXPECT_FALSE(form.cellEditor.Visible());
    EXPECT_EQ(grid.TextMatrix(1, ColLatitude), "35.681236");
    EXPECT_EQ(page(), kTwoPoints);
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    EXPECT_TRUE(h.dialogs.messageBoxes[0].contains(QStringLiteral("緯度として読めません")));

    type(1, ColLatitude, "35度39分30.9秒");
    // 35 + 39/60 + 30.9/3600 gives 35.658583.
    EXPECT_EQ(grid.TextMatrix(1, ColLatitude), "35.658583");
    EXPECT_TRUE(page().startsWith(Sjis("東京駅,35.658583,139.767125,")));
}

TEST_F(EditorEditingTest, ADateThatIsNoneIsRefusedWithAMessage) {
    const QString before = grid.TextMatrix(1, ColDate);
    type(1, ColDate, "yesterday");
    EXPECT_EQ(grid.TextMatrix(1, ColDate), before);
    EXPECT_EQ(page(), kTwoPoints);
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    EXPECT_TRUE(
        h.dialogs.messageBoxes[0].contains(QStringLiteral("「yesterday」は日付として読めません")));

    type(1, ColDate, "2009/12/24");
    EXPECT_EQ(grid.TextMatrix(1, ColDate), "2009/12/24 00:00:00");
    EXPECT_TRUE(page().contains(",2009/12/24 00:00:00,"));
}

TEST_F(EditorEditingTest, ClickingAnotherCellStoresIntoTheCellTheEditorCameFrom) {
    grid.userSelect(1, ColName, 1, ColName);
    grid.raiseDblClick();
    form.cellEditor.userEdited("Tokyo");
    // The selection moves before the editor loses the focus, as with a real click. Storing into
    // the current cell would put "Tokyo" into the latitude of row 2.
    grid.userSelect(2, ColLatitude, 2, ColLatitude);
    form.cellEditor.raiseLostFocus();
    EXPECT_EQ(grid.TextMatrix(1, ColName), "Tokyo");
    EXPECT_EQ(grid.TextMatrix(2, ColLatitude), "1.000000");
    EXPECT_TRUE(page().startsWith("Tokyo,35.681236,"));
}

TEST_F(EditorEditingTest, LeavingTheEditorTwiceStoresOnce) {
    type(1, ColSymbol, "2.6");
    grid.setTextMatrix(1, ColSymbol, "1"); // a later change by the program
    form.cellEditor.raiseLostFocus();      // the focus loss that follows Enter
    // Enter stored "3" and closed the editor. A second store on the focus loss would replace this
    // "1".
    EXPECT_EQ(grid.TextMatrix(1, ColSymbol), "1");
}

TEST_F(EditorEditingTest, OperationsOnTheGridFirstStoreAnOpenEditor) {
    grid.userSelect(2, ColName, 2, ColName);
    grid.raiseDblClick();
    form.cellEditor.userEdited("Bee");
    form.addNumbersButton.click(); // numbering, without the editor losing the focus first
    EXPECT_FALSE(form.cellEditor.Visible());
    // The number stands before "Bee", so the open text was stored before the numbering ran.
    EXPECT_EQ(grid.TextMatrix(2, ColName), "002 Bee");

    grid.raiseDblClick();
    form.cellEditor.userEdited("Sea");
    form.tabs.pressMouse(TabStrip::LeftButton, 1);
    form.tabs.releaseMouse(TabStrip::LeftButton);
    // The page file of the first tab is read after the switch, so "Sea" was stored in the page it
    // was typed on.
    EXPECT_EQ(page().split('\n')[1].left(4), "Sea,");
    EXPECT_EQ(grid.Rows(), 1) << "the other page is empty";
    // The file of the other page may be absent or empty; it only must not have received any rows.
    EXPECT_FALSE(h.exists("ptmp/tmp1.tmp") && !h.readFile("ptmp/tmp1.tmp").isEmpty());
}

TEST_F(EditorEditingTest, TheTooltipShowsTheNameAndTheTokyoDatumPosition) {
    grid.userSelect(1, ColDate, 1, ColDate);
    // The cell holds 35.681236, which is 35°40'52.4", and the tooltip gives the shifted value
    // 40'40.8". It describes the row, so selecting the date column makes no difference.
    EXPECT_EQ(grid.ToolTipText(), QStringLiteral("東京駅\r\n  35°40'40.8\"  139°46'13.3\""));

    // Text that is no plain number counts by its leading number.
    grid.setTextMatrix(2, ColLatitude, "35");
    grid.setTextMatrix(2, ColLongitude, "0");
    grid.userSelect(2, ColName, 2, ColName);
    // Keeps the tooltip for 35 and 0 as the reference: "35°40'52.4"" must count as 35 and "abc" as
    // 0.
    const QString at35And0 = grid.ToolTipText();
    grid.setTextMatrix(2, ColLatitude, "35°40'52.4\"");
    grid.setTextMatrix(2, ColLongitude, "abc");
    grid.userSelect(2, ColLatitude, 2, ColLatitude);
    EXPECT_EQ(grid.ToolTipText(), at35And0);
    // The sign stands for the whole value: 0.005556 degrees west.
    EXPECT_EQ(at35And0, QStringLiteral("B\r\n  34°59'37.2\"  -0°0'20.0\""));
}

TEST_F(EditorEditingTest, ARightButtonReleaseRefreshesTheTooltipAndOpensTheGridMenu) {
    int popups = 0;
    form.gridMenu.viewPopupRequested = [&] { ++popups; };
    // Emptied first, so that any text after the release was put there by it.
    grid.setToolTipText(QString());
    // The left button refreshes the tooltip too, but asks for no menu.
    grid.raiseMouseUp(Grid::LeftButton);
    EXPECT_FALSE(grid.ToolTipText().isEmpty());
    EXPECT_EQ(popups, 0);
    grid.raiseMouseUp(Grid::RightButton);
    EXPECT_EQ(popups, 1);
}

TEST_F(EditorEditingTest, AClickInThePasteBoxSelectsItsWholeText) {
    form.pasteBox.setText("https://example.com/?ll=35.6,139.7");
    form.pasteBox.raiseClick();
    EXPECT_EQ(form.pasteBox.SelStart(), 0);
    // 34 is the length of the whole text set above.
    EXPECT_EQ(form.pasteBox.SelLength(), 34);
    form.pasteBox.setText("abc");
    form.pasteBox.raiseDblClick();
    EXPECT_EQ(form.pasteBox.SelLength(), 3);
}
