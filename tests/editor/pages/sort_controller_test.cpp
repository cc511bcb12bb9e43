// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/history/page_backups.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Names in kana of both kinds and in kanji, coordinates of one to three
// integer digits (so that text order and value order differ), dates whose
// text order is not their time order, symbols.
const char kPage[] = "さくら,35.000000,139.000000,6259,2008/05/01 13:45:00,3,0\n"
                     "アサヒ,9.500000,-20.000000,6259,2008/5/2 9:00:00,0,0\n"
                     "東京,-1.000000,100.000000,6259,2007/12/31 23:59:59,6,0\n"
                     "いちご,120.000000,5.000000,6259,2008/05/01 9:05:00,1,0\n"
                     ",0.000000,0.000000,6259,,2,0\n"
                     "カメラ,35.500000,139.500000,6259,2010/01/01 00:00:00,5,0\n";

class SortControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", EncodeShiftJis(QString::fromUtf8(kPage)).bytes);
        ASSERT_TRUE(form.start());
        form.pages().readPage(0);
    }

    QStringList column(int col) const {
        QStringList texts;
        for (int row = 1; row < grid.Rows(); ++row)
            texts << grid.TextMatrix(row, col);
        return texts;
    }

    QString pageFile() const { return DecodeShiftJis(h.readFile(QStringLiteral("ptmp/tmp0.tmp"))); }

    void clickHeader(int col) { grid.raiseHeaderClick(col); }

    EditorHarness h;
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
};

struct SortCase {
    int col;
    const char* expectedAscending; // names, '|' between them; "-" stands for the empty name
};

} // namespace

TEST_F(SortControllerTest, EachColumnSortsByItsKindAndASecondClickReverses) {
    const SortCase cases[] = {
        // Japanese collation: hiragana and katakana together in kana order,
        // then kanji; the empty name last.
        {ColName, "アサヒ|いちご|カメラ|さくら|東京|-"},
        // By value, not by text: -1 < 0 < 9.5 < 35 < 35.5 < 120.
        {ColLatitude, "東京|-|アサヒ|さくら|カメラ|いちご"},
        {ColLongitude, "アサヒ|-|いちご|東京|さくら|カメラ"},
        // By the moment, however the date is written; the empty date last.
        {ColDate, "東京|いちご|さくら|アサヒ|カメラ|-"},
        {ColSymbol, "アサヒ|いちご|-|さくら|カメラ|東京"},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.col);
        const QStringList ascending =
            QString::fromUtf8(c.expectedAscending).replace(u'-', QString()).split(u'|');
        clickHeader(c.col);
        EXPECT_EQ(column(ColName), ascending);
        EXPECT_EQ(column(ColNo), (QStringList{"1", "2", "3", "4", "5", "6"}))
            << "the row numbers stay in order";

        // The second click reverses, rows without a value still last.
        clickHeader(c.col);
        QStringList descending = ascending;
        const bool emptyLast = c.col == ColName || c.col == ColDate;
        if (emptyLast)
            descending.removeLast();
        std::reverse(descending.begin(), descending.end());
        if (emptyLast)
            descending << QString();
        EXPECT_EQ(column(ColName), descending);
    }
}

TEST_F(SortControllerTest, TheSortedOrderIsSavedAndOneUndoStepBringsTheOldOrderBack) {
    const QString before = pageFile();
    clickHeader(ColName);
    const QString sorted = pageFile();
    EXPECT_TRUE(sorted.startsWith(QStringLiteral("アサヒ,9.500000,-20.000000,")));
    EXPECT_TRUE(sorted.endsWith(QStringLiteral("\n,0.000000,0.000000,6259,,2,0\n")))
        << sorted.toStdString();
    EXPECT_EQ(ListPageBackups(h.folder(), 0).size(), 1u) << "the page file was kept first";
    EXPECT_EQ(form.editMenu.item("undoItem")->Caption(), QStringLiteral("元に戻す: 並べ替え"));

    form.editMenu.item("undoItem")->click();
    EXPECT_EQ(pageFile(), before);
    EXPECT_EQ(column(ColName).first(), QStringLiteral("さくら"));
    EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled());

    form.editMenu.item("redoItem")->click();
    EXPECT_EQ(pageFile(), sorted);
}

TEST_F(SortControllerTest, TheNumberColumnAndAnEmptyPageAreNotSorted) {
    const QString before = pageFile();
    clickHeader(ColNo);
    EXPECT_EQ(pageFile(), before);
    EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled());

    form.tabs.pressMouse(TabStrip::LeftButton, 3);
    form.tabs.releaseMouse(TabStrip::LeftButton);
    clickHeader(ColName);
    EXPECT_FALSE(h.exists("ptmp/tmp3.tmp"));
    EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled());
}

TEST_F(SortControllerTest, TheCurrentRowFollowsItsPointAndEqualRowsKeepTheirOrder) {
    grid.userSelect(3, ColName, 3, ColName); // 東京
    clickHeader(ColName);
    EXPECT_EQ(grid.TextMatrix(grid.Row(), ColName), QStringLiteral("東京"));
    // Every row has the same scale: sorting by it keeps the order.
    const QStringList byName = column(ColName);
    clickHeader(ColScale);
    EXPECT_EQ(column(ColName), byName);
}

TEST_F(SortControllerTest, ASecondClickReversesOnlyWhileThePageIsAsTheSortLeftIt) {
    clickHeader(ColName);
    // Away to another page and back: still the sorted page.
    form.tabs.pressMouse(TabStrip::LeftButton, 1);
    form.tabs.releaseMouse(TabStrip::LeftButton);
    form.tabs.pressMouse(TabStrip::LeftButton, 0);
    form.tabs.releaseMouse(TabStrip::LeftButton);
    EXPECT_EQ(form.sorting().sortedColumn(), ColName);

    // A row added since: the next click sorts ascending again.
    form.rows().appendBlankRow();
    EXPECT_EQ(form.sorting().sortedColumn(), -1);
    clickHeader(ColName);
    EXPECT_TRUE(form.sorting().ascending());
    EXPECT_EQ(column(ColName).first(), QStringLiteral("アサヒ"));

    // Another column, then the first again: ascending.
    clickHeader(ColDate);
    clickHeader(ColName);
    EXPECT_TRUE(form.sorting().ascending());
}
