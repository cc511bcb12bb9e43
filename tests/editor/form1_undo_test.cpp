#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "fakes/form1_harness.h"
#include "support/qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::Form1Harness;

namespace {

const QByteArray kThreePoints = "A,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n"
                                "B,3.000000,4.000000,6259,2008/05/01 13:45:00,2,0\n"
                                "C,5.000000,6.000000,6259,2008/05/01 13:45:00,1,0\n";
const QByteArray kImported = "X,7.000000,8.000000,6259,2008/05/01 13:45:00,4,0\n"
                             "A,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n";

class Form1UndoTest : public ::testing::Test {
public:
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", kThreePoints);
        h.writeFile("import.txt", kImported);
        ASSERT_TRUE(form.Forminit());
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

    void select(int row, int rowSel) { grid.userSelect(row, ColName, rowSel, ColName); }

    void clickTab(int tab) {
        form.SSTab1.pressMouse(TabStrip::LeftButton, tab);
        form.SSTab1.releaseMouse(TabStrip::LeftButton);
    }

    void typeInto(int row, int col, const QString& text) {
        grid.userSelect(row, col, row, col);
        grid.raiseDblClick();
        form.Text1.userEdited(text);
        form.Text1.raiseKeyPress(13);
    }

    void undo() { form.menuedit.item("menu_undo")->click(); }
    void redo() { form.menuedit.item("menu_redo")->click(); }
    QString undoCaption() { return form.menuedit.item("menu_undo")->Caption(); }
    QString redoCaption() { return form.menuedit.item("menu_redo")->Caption(); }

    Form1Harness h;
    Form1& form = *h.form;
    Grid& grid = form.MSFlexGrid1;
};

struct Operation {
    const char* step; // the step's name in the menu
    std::function<void(Form1UndoTest&)> run;
    std::function<void(Form1UndoTest&)> prepare = nullptr; // before the page is looked at
};

// Each page change, undone and redone: the rows, the current row and the
// page file come back exactly each time.
class EachOperation : public Form1UndoTest, public ::testing::WithParamInterface<Operation> {};

} // namespace

TEST_P(EachOperation, IsUndoneAndRedoneWithRowsCurrentRowAndPageFile) {
    if (GetParam().prepare)
        GetParam().prepare(*this);
    select(2, 2);
    const QStringList rowsBefore = rows();
    const QByteArray fileBefore = page();
    const QString captionBefore = form.SSTab1.Caption();

    GetParam().run(*this);
    const QStringList rowsAfter = rows();
    const QByteArray fileAfter = page();
    const QString captionAfter = form.SSTab1.Caption();
    const int rowAfter = grid.Row();
    ASSERT_TRUE(rowsAfter != rowsBefore || captionAfter != captionBefore)
        << "the operation changed nothing";
    EXPECT_EQ(undoCaption(), QStringLiteral("元に戻す: ") + QString::fromUtf8(GetParam().step));
    EXPECT_EQ(redoCaption(), "やり直し");
    EXPECT_FALSE(form.menuedit.item("menu_redo")->Enabled());

    undo();
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(page(), fileBefore) << "the page file equals the grid again";
    EXPECT_EQ(form.SSTab1.Caption(), captionBefore);
    EXPECT_EQ(grid.Row(), 2) << "the current row as it was";
    if (!GetParam().prepare) {
        EXPECT_EQ(undoCaption(), "元に戻す");
        EXPECT_FALSE(form.menuedit.item("menu_undo")->Enabled());
    }
    EXPECT_EQ(redoCaption(), QStringLiteral("やり直し: ") + QString::fromUtf8(GetParam().step));

    redo();
    EXPECT_EQ(rows(), rowsAfter);
    EXPECT_EQ(page(), fileAfter);
    EXPECT_EQ(form.SSTab1.Caption(), captionAfter);
    EXPECT_EQ(grid.Row(), rowAfter);

    // And back once more, after a trip to another page and back.
    clickTab(4);
    clickTab(0);
    undo();
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(page(), fileBefore);
}

INSTANTIATE_TEST_SUITE_P(
    PageChanges, EachOperation,
    ::testing::Values(
        Operation{"セルの編集",
                  [](Form1UndoTest& t) { t.typeInto(2, ColLatitude, "35度39分30.9秒"); }},
        Operation{"空欄追加", [](Form1UndoTest& t) { t.form.Command2.click(); }},
        Operation{"行の移動", [](Form1UndoTest& t) { t.form.Command9[0].click(); }},
        Operation{"行の移動", [](Form1UndoTest& t) { t.form.Command9[1].click(); }},
        Operation{"行の削除", [](Form1UndoTest& t) { t.grid.raiseKeyDown(46, 0); }}, // Delete
        Operation{"切り取り", [](Form1UndoTest& t) { t.form.menu_grid_cut_Click(); }},
        Operation{"貼り付け", [](Form1UndoTest& t) { t.form.menu_grid_paste_Click(); },
                  [](Form1UndoTest& t) {
                      t.select(1, 3);
                      t.form.menu_grid_copy_Click();
                  }},
        Operation{"地点の追加",
                  [](Form1UndoTest& t) {
                      t.form.Text2.userEdited("35.681236,139.767125 mapion");
                      t.form.Command4.click();
                  }},
        Operation{"新規読込",
                  [](Form1UndoTest& t) {
                      t.h.dialogs.openAnswers = {t.h.path("import.txt")};
                      t.form.menunewread_Click();
                  }},
        Operation{"追加読込",
                  [](Form1UndoTest& t) {
                      t.h.dialogs.openAnswers = {t.h.path("import.txt")};
                      t.form.menuaddread_Click();
                  }},
        Operation{"ページ消去",
                  [](Form1UndoTest& t) { t.form.menu_sstab.item("menu_sstab_clear")->click(); }},
        Operation{"連番をつける", [](Form1UndoTest& t) { t.form.Command12.click(); }},
        Operation{"連番を消す", [](Form1UndoTest& t) { t.form.Command13.click(); },
                  [](Form1UndoTest& t) { t.form.Command12.click(); }},
        Operation{"名前を付ける", [](Form1UndoTest& t) {
                      t.h.dialogs.inputAnswers = {QStringLiteral("旅行")};
                      t.form.menu_sstab.item("menu_sstab_name")->click();
                  }}));

TEST_F(Form1UndoTest, EachPageKeepsItsOwnHistoryAcrossTabSwitches) {
    form.Command2.click(); // page 1: a blank row
    clickTab(1);
    EXPECT_EQ(undoCaption(), "元に戻す") << "page 2 has no history yet";
    EXPECT_FALSE(form.menuedit.item("menu_undo")->Enabled());
    form.Command2.click();
    form.Command2.click();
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
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_FALSE(h.exists("ptmp/tmp1.tmp")) << "a page that had no file has none again";
    EXPECT_EQ(form.SSTab1.Caption(), "P2");
    redo();
    EXPECT_EQ(page(1).count('\n'), 1);
    EXPECT_EQ(form.SSTab1.Caption(), "P2*");
}

TEST_F(Form1UndoTest, ANewChangeDropsTheStepsUndoneAndAnImportIsOneStep) {
    h.dialogs.openAnswers = {h.path("import.txt")};
    form.menunewread_Click();
    ASSERT_EQ(page(), kImported);
    typeInto(1, ColName, "Y");
    undo();
    EXPECT_EQ(page(), kImported);
    undo();
    EXPECT_EQ(page(), kThreePoints) << "the import came off whole";
    redo();
    EXPECT_EQ(page(), kImported);
    form.Command2.click();
    EXPECT_FALSE(form.menuedit.item("menu_redo")->Enabled()) << "the renamed row is gone";
    undo();
    EXPECT_EQ(page(), kImported);
}

TEST_F(Form1UndoTest, AnOpenEditorIsStoredAsItsOwnStepBeforeAnUndo) {
    form.Command2.click();
    const QByteArray withBlankRow = page();
    grid.userSelect(1, ColName, 1, ColName);
    grid.raiseDblClick();
    form.Text1.userEdited("Z");
    undo(); // from the menu while the editor is open
    EXPECT_FALSE(form.Text1.Visible());
    EXPECT_EQ(page(), withBlankRow) << "the edit was stored, then undone";
    redo();
    EXPECT_TRUE(page().startsWith("Z,"));
    undo();
    undo();
    EXPECT_EQ(page(), kThreePoints);
}

TEST_F(Form1UndoTest, RefusedCellsAndUnchangedOperationsRecordNothing) {
    typeInto(1, ColLatitude, "abc");
    typeInto(1, ColSymbol, "9");
    form.Command9[0].click(); // row 1 cannot move up
    EXPECT_EQ(h.dialogs.messageBoxes.size(), 2);
    EXPECT_FALSE(form.menuedit.item("menu_undo")->Enabled());
    EXPECT_EQ(page(), kThreePoints);
}

TEST_F(Form1UndoTest, TheHistoryKeepsItsLastTwoHundredSteps) {
    for (int i = 0; i < 250; ++i)
        typeInto(1, ColName, QStringLiteral("N%1").arg(i));
    int undone = 0;
    while (form.menuedit.item("menu_undo")->Enabled() && undone < 1000) {
        undo();
        ++undone;
    }
    EXPECT_EQ(undone, 200);
    EXPECT_TRUE(page().startsWith("N49,")) << page().left(10).toStdString();
}
