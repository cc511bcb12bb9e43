// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Copying, cutting and pasting rows also goes through the system clipboard as tab-separated text,
// and these tests check both directions against a fake clipboard. Line gives a point as it stands
// in the page file and TabLine the same point as clipboard text. The fixture loads three such
// points. Pasting prefers rows found in foreign text and otherwise falls back to the rows the
// program itself holds, which is also all it has when there is no clipboard.
QByteArray Line(int k) {
    const QByteArray n = QByteArray::number(k);
    return "P" + n + "," + n + ".000000," + n + ".000000,6259,2008/05/01 13:45:00,3,0\n";
}

// The scale and the last field of the page line are left out here. One arg call fills every %1, so
// the name and both coordinates carry the same number.
QString TabLine(int k) {
    const QString n = QString::number(k);
    return QStringLiteral("P%1\t%1.000000\t%1.000000\t2008/05/01 13:45:00\t3\n").arg(n);
}

class EditorSystemClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The page has to be on disk before start(), which loads it.
        h.writeFile("ptmp/tmp0.tmp", Line(1) + Line(2) + Line(3));
        ASSERT_TRUE(form.start());
    }

    void selectRows(int current, int other) { grid.userSelect(current, 0, other, grid.Cols() - 1); }
    void clickGridMenu(const char* item) { form.gridMenu.item(QString::fromLatin1(item))->click(); }
    QByteArray page() const { return h.readFile("ptmp/tmp0.tmp"); }

    EditorHarness h;
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
};

} // namespace

TEST_F(EditorSystemClipboardTest, CopyAndCutPutTheRowsOnTheClipboardAsTabSeparatedText) {
    selectRows(1, 2);
    clickGridMenu("copyRowsItem");
    // The fake keeps a list of all texts put on it, so its size counts the copies, while current
    // is what a paste would read.
    ASSERT_EQ(h.clipboard.texts.size(), 1);
    EXPECT_EQ(h.clipboard.current, TabLine(1) + TabLine(2));

    selectRows(3, 3);
    clickGridMenu("cutRowsItem");
    EXPECT_EQ(h.clipboard.current, TabLine(3));
    EXPECT_EQ(page(), Line(1) + Line(2));

    selectRows(0, 0);
    grid.setRow(0);
    clickGridMenu("copyRowsItem");
    // The count stays at the two texts from the copy and the cut.
    EXPECT_EQ(h.clipboard.texts.size(), 2) << "copying the header puts nothing";
}

TEST_F(EditorSystemClipboardTest, PasteTakesRowsFromASpreadsheetAsOneUndoableStep) {
    // Set straight on the fake, this text stands for a copy made in another program. The heading
    // and the line with x and y as coordinates hold no point, so two of the four lines become
    // rows.
    h.clipboard.current = QString::fromUtf8("名称\t緯度\t経度\n"
                                            "東京駅\t35.681236\t139.767125\n"
                                            "壊れた行\tx\ty\n"
                                            "大阪\t34.7025\t135.4959\t2008/5/2\t6\n");
    selectRows(2, 2);
    clickGridMenu("pasteRowsItem");
    // The header, three old points and two pasted ones make six. Row 2 was current, so the new
    // rows stand before P2.
    ASSERT_EQ(grid.Rows(), 6);
    // The expected text is encoded because page files hold Shift-JIS bytes, not UTF-8.
    EXPECT_EQ(page(),
              Line(1) +
                  EncodeShiftJis(
                      QString::fromUtf8("東京駅,35.681236,139.767125,6259,2008/05/01 12:34:56,3,0\n"
                                        "大阪,34.702500,135.495900,6259,2008/05/02 00:00:00,6,0\n"))
                      .bytes +
                  Line(2) + Line(3));
    EXPECT_EQ(grid.TextMatrix(2, ColName), QString::fromUtf8("東京駅"));
    EXPECT_EQ(grid.TextMatrix(2, ColLatitude), "35.681236");
    EXPECT_EQ(grid.TextMatrix(2, ColScale), "6259");
    EXPECT_EQ(grid.TextMatrix(2, ColDate), "2008/05/01 12:34:56") << "dated now";
    EXPECT_EQ(grid.TextMatrix(2, ColSymbol), "3") << "the default symbol";
    EXPECT_EQ(grid.TextMatrix(3, ColName), QString::fromUtf8("大阪"));
    EXPECT_EQ(grid.TextMatrix(3, ColDate), "2008/05/02 00:00:00");
    EXPECT_EQ(grid.TextMatrix(3, ColSymbol), "6");
    EXPECT_EQ(grid.TextMatrix(4, ColName), "P2");
    EXPECT_EQ(grid.TextMatrix(5, ColNo), "5");

    EXPECT_EQ(form.editMenu.item("undoItem")->Caption(), QString::fromUtf8("元に戻す: 貼り付け"));
    // One undo must take out both pasted rows and restore the file.
    form.editMenu.item("undoItem")->click();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(page(), Line(1) + Line(2) + Line(3));
}

TEST_F(EditorSystemClipboardTest, TheProgramsOwnCopyAndTextWithoutPointsPasteTheHeldRows) {
    selectRows(1, 1);
    clickGridMenu("copyRowsItem");
    // Held rows keep every column, the scale too, which the text leaves out.
    grid.setTextMatrix(1, ColScale, "77");
    form.pages().savePage(0);
    clickGridMenu("copyRowsItem");
    selectRows(3, 3);
    clickGridMenu("pasteRowsItem");
    EXPECT_EQ(grid.TextMatrix(3, ColScale), "77") << "its own copy pastes the held rows";

    // An address without tabs yields no rows, so the paste falls back to the held P1.
    h.clipboard.current = QStringLiteral("https://www.openstreetmap.org/?mlat=1&mlon=2");
    selectRows(1, 1);
    clickGridMenu("pasteRowsItem");
    EXPECT_EQ(grid.TextMatrix(1, ColName), "P1");
    EXPECT_EQ(grid.TextMatrix(1, ColScale), "77");
    // Three points, one row from each of the two pastes, and the header.
    EXPECT_EQ(grid.Rows(), 6);
}

TEST(EditorSystemClipboardWithoutClipboardTest, CopyAndPasteWorkAsBefore) {
    EditorHarness h;
    h.writeFile("ptmp/tmp0.tmp", Line(1) + Line(2));
    // The null pointer takes the clipboard's place among the ports. Copy and paste must then work
    // from the held rows alone.
    h.form = std::make_unique<MainPresenter>(EditorPorts{h.dialogs, h.shell, h.clock, h.drives,
                                                         &h.http, nullptr, &h.progress, &h.safety},
                                             h.folder(), QString());
    // Bound after h.form is replaced, so that it refers to the new form.
    MainPresenter& form = *h.form;
    ASSERT_TRUE(form.start());
    form.grid.userSelect(1, 0, 1, 6);
    form.rows().copyRows();
    form.grid.userSelect(2, 0, 2, 6);
    form.rows().pasteRows();
    EXPECT_EQ(h.readFile("ptmp/tmp0.tmp"), Line(1) + Line(1) + Line(2));
}
