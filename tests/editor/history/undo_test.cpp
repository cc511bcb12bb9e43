// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"
#include "support/qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Checks page undo and redo by driving the editor as a user would and comparing grid texts, page
// file and tab caption before and after. The fixture seeds the first page with three points and
// starts the form; its helpers then click, select and type through the faked harness. A
// parameterized test runs one undo, redo and undo cycle for each listed operation. The remaining
// tests cover separate histories for pages, the loss of undone steps, an edit still open, refused
// changes and the length limit.
const QByteArray kThreePoints = "A,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n"
                                "B,3.000000,4.000000,6259,2008/05/01 13:45:00,2,0\n"
                                "C,5.000000,6.000000,6259,2008/05/01 13:45:00,1,0\n";
const QByteArray kImported = "X,7.000000,8.000000,6259,2008/05/01 13:45:00,4,0\n"
                             "A,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n";

class EditorUndoTest : public ::testing::Test {
public:
    // Both files are written before the form starts, because the tests expect the first page to
    // open with these three points.
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", kThreePoints);
        h.writeFile("import.txt", kImported);
        ASSERT_TRUE(form.start());
    }

    QByteArray page(int index = 0) const {
        return h.readFile(QStringLiteral("ptmp/tmp%1.tmp").arg(index));
    }

    // Every text of the grid, row by row, column 0 included.
    QStringList rows() const {
        QStringList texts;
        for (int row = 0; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.Cols(); ++col)
                cells << grid.TextMatrix(row, col);
            texts << cells.join(u'|');
        }
        return texts;
    }

    // Both ends of the selection lie in the name column, so only the rows vary: (2, 2) selects one
    // row, (1, 3) selects three.
    void select(int row, int rowSel) { grid.userSelect(row, ColName, rowSel, ColName); }

    // Tabs count from 0 while their captions count from 1, so clickTab(1) shows P2, whose file is
    // tmp1.tmp.
    void clickTab(int tab) {
        form.tabs.pressMouse(TabStrip::LeftButton, tab);
        form.tabs.releaseMouse(TabStrip::LeftButton);
    }

    // Follows the user's route: select the cell, open its editor with a double click, replace the
    // text, then send key 13 (Enter) to store it.
    void typeInto(int row, int col, const QString& text) {
        grid.userSelect(row, col, row, col);
        grid.raiseDblClick();
        form.cellEditor.userEdited(text);
        form.cellEditor.raiseKeyPress(13);
    }

    void undo() { form.editMenu.item("undoItem")->click(); }
    void redo() { form.editMenu.item("redoItem")->click(); }
    QString undoCaption() { return form.editMenu.item("undoItem")->Caption(); }
    QString redoCaption() { return form.editMenu.item("redoItem")->Caption(); }

    EditorHarness h;
    // Members are initialized in order of declaration, so h must stay above form, and form above
    // grid; each reference binds through the one before.
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
};

struct Operation {
    const char* step; // the step's name in the menu
    std::function<void(EditorUndoTest&)> run;
    // Left null when the seeded page is enough; the test checks it before calling, since calling
    // an empty std::function throws.
    std::function<void(EditorUndoTest&)> prepare = nullptr; // before the page is looked at
};

// Each page change, undone and redone: the rows, the current row and the
// page file come back exactly each time.
class EachOperation : public EditorUndoTest, public ::testing::WithParamInterface<Operation> {};

} // namespace

TEST_P(EachOperation, IsUndoneAndRedoneWithRowsCurrentRowAndPageFile) {
    if (GetParam().prepare)
        GetParam().prepare(*this);
    // Selected after the preparation, which may have moved the selection, so that each operation
    // starts from row 2 and undo has a known row to return to.
    select(2, 2);
    const QStringList rowsBefore = rows();
    const QByteArray fileBefore = page();
    const QString captionBefore = form.tabs.Caption();

    GetParam().run(*this);
    const QStringList rowsAfter = rows();
    const QByteArray fileAfter = page();
    const QString captionAfter = form.tabs.Caption();
    const int rowAfter = grid.Row();
    // Without this guard an operation that did nothing would pass the comparisons below. The
    // caption counts too, because naming a page leaves the rows as they are.
    ASSERT_TRUE(rowsAfter != rowsBefore || captionAfter != captionBefore)
        << "the operation changed nothing";
    EXPECT_EQ(undoCaption(), QStringLiteral("元に戻す: ") + QString::fromUtf8(GetParam().step));
    EXPECT_EQ(redoCaption(), "やり直し");
    EXPECT_FALSE(form.editMenu.item("redoItem")->Enabled());

    undo();
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(page(), fileBefore) << "the page file equals the grid again";
    EXPECT_EQ(form.tabs.Caption(), captionBefore);
    EXPECT_EQ(grid.Row(), 2) << "the current row as it was";
    // A preparation may leave a step of its own, as adding numbers before removing them does, so
    // an empty history is expected only without one.
    if (!GetParam().prepare) {
        EXPECT_EQ(undoCaption(), "元に戻す");
        EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled());
    }
    EXPECT_EQ(redoCaption(), QStringLiteral("やり直し: ") + QString::fromUtf8(GetParam().step));

    redo();
    EXPECT_EQ(rows(), rowsAfter);
    EXPECT_EQ(page(), fileAfter);
    EXPECT_EQ(form.tabs.Caption(), captionAfter);
    EXPECT_EQ(grid.Row(), rowAfter);

    // And back once more, after a trip to another page and back.
    clickTab(4);
    // Leaving the page and returning must not lose its redone step, which the next undo takes
    // back.
    clickTab(0);
    undo();
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(page(), fileBefore);
}

// Row 2 is the middle of three points, so both row move buttons have a neighbour to swap with. The
// two moves share one menu name, as do their entries here.
INSTANTIATE_TEST_SUITE_P(
    PageChanges, EachOperation,
    ::testing::Values(
        Operation{"セルの編集",
                  [](EditorUndoTest& t) { t.typeInto(2, ColLatitude, "35度39分30.9秒"); }},
        Operation{"空欄追加", [](EditorUndoTest& t) { t.form.blankRowButton.click(); }},
        Operation{"行の移動", [](EditorUndoTest& t) { t.form.rowButtons[0].click(); }},
        Operation{"行の移動", [](EditorUndoTest& t) { t.form.rowButtons[1].click(); }},
        Operation{"行の削除", [](EditorUndoTest& t) { t.grid.raiseKeyDown(46, 0); }}, // Delete
        Operation{"切り取り", [](EditorUndoTest& t) { t.form.rows().cutRows(); }},
        Operation{"貼り付け", [](EditorUndoTest& t) { t.form.rows().pasteRows(); },
                  [](EditorUndoTest& t) {
                      // Copies all three points; the test then selects row 2 alone, so the paste
                      // happens there and not over the copied range.
                      t.select(1, 3);
                      t.form.rows().copyRows();
                  }},
        Operation{"地点の追加",
                  [](EditorUndoTest& t) {
                      t.form.pasteBox.userEdited("35.681236,139.767125 mapion");
                      t.form.addPointButton.click();
                  }},
        Operation{"新規読込",
                  [](EditorUndoTest& t) {
                      // The answer has to be queued before the import, which asks for its file
                      // through the faked dialog.
                      t.h.dialogs.openAnswers = {t.h.path("import.txt")};
                      t.form.deviceFiles().importFromFile(ImportMode::Replace);
                  }},
        Operation{"追加読込",
                  [](EditorUndoTest& t) {
                      t.h.dialogs.openAnswers = {t.h.path("import.txt")};
                      t.form.deviceFiles().importFromFile(ImportMode::Append);
                  }},
        Operation{"ページ消去",
                  [](EditorUndoTest& t) { t.form.tabMenu.item("clearPageItem")->click(); }},
        Operation{"連番をつける", [](EditorUndoTest& t) { t.form.addNumbersButton.click(); }},
        Operation{"連番を消す", [](EditorUndoTest& t) { t.form.removeNumbersButton.click(); },
                  [](EditorUndoTest& t) { t.form.addNumbersButton.click(); }},
        Operation{"名前を付ける", [](EditorUndoTest& t) {
                      // Only the tab caption changes here, the case the caption comparison in the
                      // test exists for.
                      t.h.dialogs.inputAnswers = {QStringLiteral("旅行")};
                      t.form.tabMenu.item("namePageItem")->click();
                  }}));

TEST_F(EditorUndoTest, EachPageKeepsItsOwnHistoryAcrossTabSwitches) {
    form.blankRowButton.click(); // page 1: a blank row
    clickTab(1);
    EXPECT_EQ(undoCaption(), "元に戻す") << "page 2 has no history yet";
    EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled());
    form.blankRowButton.click();
    form.blankRowButton.click();
    // The page file holds one line for each point row, blank ones included, so counting line
    // breaks counts rows.
    EXPECT_EQ(page(1).count('\n'), 2);

    clickTab(0);
    EXPECT_EQ(undoCaption(), "元に戻す: 空欄追加");
    undo();
    EXPECT_EQ(page(0), kThreePoints);
    EXPECT_EQ(page(1).count('\n'), 2) << "the other page is left alone";

    clickTab(1);
    undo();
    EXPECT_EQ(page(1).count('\n'), 1);
    undo();
    // One row is the header alone: both blank rows are gone.
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_FALSE(h.exists("ptmp/tmp1.tmp")) << "a page that had no file has none again";
    EXPECT_EQ(form.tabs.Caption(), "P2");
    // Redoes one of the two undone steps, so the page has one row, its file is back and the
    // caption regains its asterisk.
    redo();
    EXPECT_EQ(page(1).count('\n'), 1);
    EXPECT_EQ(form.tabs.Caption(), "P2*");
}

TEST_F(EditorUndoTest, ANewChangeDropsTheStepsUndoneAndAnImportIsOneStep) {
    h.dialogs.openAnswers = {h.path("import.txt")};
    form.deviceFiles().importFromFile(ImportMode::Replace);
    ASSERT_EQ(page(), kImported);
    // Puts a second step on top of the import, so that the two undos below can show them coming
    // off separately.
    typeInto(1, ColName, "Y");
    undo();
    EXPECT_EQ(page(), kImported);
    undo();
    EXPECT_EQ(page(), kThreePoints) << "the import came off whole";
    redo();
    EXPECT_EQ(page(), kImported);
    // The rename is still waiting to be redone at this point; recording a new step must discard
    // it.
    form.blankRowButton.click();
    EXPECT_FALSE(form.editMenu.item("redoItem")->Enabled()) << "the renamed row is gone";
    undo();
    EXPECT_EQ(page(), kImported);
}

TEST_F(EditorUndoTest, AnOpenEditorIsStoredAsItsOwnStepBeforeAnUndo) {
    form.blankRowButton.click();
    const QByteArray withBlankRow = page();
    // Opens the editor by hand instead of using typeInto, whose Enter would store the text before
    // the undo is reached.
    grid.userSelect(1, ColName, 1, ColName);
    grid.raiseDblClick();
    form.cellEditor.userEdited("Z");
    undo(); // from the menu while the editor is open
    EXPECT_FALSE(form.cellEditor.Visible());
    EXPECT_EQ(page(), withBlankRow) << "the edit was stored, then undone";
    redo();
    EXPECT_TRUE(page().startsWith("Z,"));
    // Two steps remain to take back, first the edit and then the blank row, which proves they were
    // recorded separately.
    undo();
    undo();
    EXPECT_EQ(page(), kThreePoints);
}

TEST_F(EditorUndoTest, RefusedCellsAndUnchangedOperationsRecordNothing) {
    typeInto(1, ColLatitude, "abc");
    typeInto(1, ColSymbol, "9");
    form.rowButtons[0].click(); // row 1 cannot move up
    // Two boxes for three actions: not every change that fails to happen is reported.
    EXPECT_EQ(h.dialogs.messageBoxes.size(), 2);
    EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled());
    EXPECT_EQ(page(), kThreePoints);
}

TEST_F(EditorUndoTest, TheHistoryKeepsItsLastTwoHundredSteps) {
    // Every name differs from the one before it, so each pass is a real change and is recorded as
    // a step.
    for (int i = 0; i < 250; ++i)
        typeInto(1, ColName, QStringLiteral("N%1").arg(i));
    int undone = 0;
    // The bound of 1000 ends the loop even if the menu item were never disabled.
    while (form.editMenu.item("undoItem")->Enabled() && undone < 1000) {
        undo();
        ++undone;
    }
    EXPECT_EQ(undone, 200);
    // The edits run from N0 to N249. Taking back the last 200, N50 to N249, leaves N49; the comma
    // makes sure the name ends there.
    EXPECT_TRUE(page().startsWith("N49,")) << page().left(10).toStdString();
}
