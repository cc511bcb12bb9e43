// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Tests here drive the pages through the started form and check three places against each other:
// the grid, the page files under ptmp and the tab captions. Points are typed into the grid by
// addPoint and reach a file only through savePage.
class EditorPagesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(form.start()); }

    void addPoint(const QString& name, const QString& lat, const QString& lon) {
        Grid& grid = form.grid;
        // Rows() counts the heading, so it is both the index of the row to be added and its
        // number: with only the heading present it is 1.
        const int row = grid.Rows();
        grid.setRows(row + 1);
        // The cells follow the grid's column order: number, name, latitude, longitude, scale,
        // date, symbol.
        const QStringList cells = {QString::number(row),  name, lat, lon, "6259",
                                   "2008/05/01 13:45:00", "3"};
        for (int col = 0; col < cells.size(); ++col)
            grid.setTextMatrix(row, col, cells[col]);
    }

    EditorHarness h;
    MainPresenter& form = *h.form;
};

} // namespace

TEST_F(EditorPagesTest, SavingAPageWritesItsFileAndMarksItsTab) {
    form.tabs.setTab(2);
    EXPECT_EQ(form.pages().currentPageIndex(), 2);
    addPoint("A", "35.500000", "139.250000");
    form.pages().savePage(form.pages().currentPageIndex());
    // The row number is not written to the file, and the last field, 0, is added on saving, since
    // addPoint sets no such cell.
    EXPECT_EQ(h.readFile("ptmp/tmp2.tmp"), "A,35.500000,139.250000,6259,2008/05/01 13:45:00,3,0\n");
    EXPECT_EQ(form.tabs.TabCaption(2), "P3*");
    EXPECT_EQ(form.tabs.Tab(), 2);
    // The caption file holds the names without the star, each ended by CR LF, although the tab
    // itself shows P3*.
    EXPECT_EQ(h.readFile("tabcaption0.txt").left(12), "P1\r\nP2\r\nP3\r\n");

    // One row is the heading alone, which makes the page empty.
    form.grid.setRows(1);
    form.pages().savePage(2);
    EXPECT_EQ(h.readFile("ptmp/tmp2.tmp"), "") << "an empty page is a 0-byte file";
    EXPECT_EQ(form.tabs.TabCaption(2), "P3");
}

TEST_F(EditorPagesTest, APageReadsBackAsItWasSavedAndAMissingPageReadsEmpty) {
    addPoint("東京駅", "35.681236", "139.767125");
    addPoint("B", "1.000000", "2.000000");
    form.pages().savePage(0);
    // Page 5 has no file, so reading it empties the grid. The rows seen after readPage(0) must
    // then come from the file and not be left over.
    form.pages().readPage(5);
    EXPECT_EQ(form.grid.Rows(), 1);
    form.pages().readPage(0);
    ASSERT_EQ(form.grid.Rows(), 3);
    EXPECT_EQ(form.grid.TextMatrix(1, ColName), "東京駅");
    // The number is not in the file, so this 2 was given on reading.
    EXPECT_EQ(form.grid.TextMatrix(2, ColNo), "2");
    EXPECT_EQ(form.grid.TextMatrix(2, ColSymbol), "3");
}

TEST_F(EditorPagesTest, AFailedSaveIsReportedAndTheGridKeepsThePage) {
    addPoint("A", "1", "2");
    // The folder has to go before a plain file can take its name. With a file called ptmp in the
    // way, no page file can be created below it.
    QDir(h.path("ptmp")).removeRecursively();
    h.writeFile("ptmp", "not a folder");
    form.pages().savePage(0);
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    EXPECT_TRUE(h.dialogs.messageBoxes[0].startsWith("ページ P1 を保存できませんでした。"));
    EXPECT_EQ(form.grid.Rows(), 2);
}

TEST_F(EditorPagesTest, CharactersWithoutShiftJisFormAreReportedOnce) {
    addPoint("笑顔😀", "1", "2");
    form.pages().savePage(0);
    EXPECT_EQ(h.dialogs.messageBoxes.size(), 1);
    // The first save puts the replacement into the grid as well, so the second save meets only
    // characters it can store and has nothing to report.
    EXPECT_EQ(form.grid.TextMatrix(1, ColName), "笑顔?") << "the grid shows what is stored";
    form.pages().savePage(0);
    EXPECT_EQ(h.dialogs.messageBoxes.size(), 1);
}

TEST_F(EditorPagesTest, LoadPointFileAppendsThroughTheWindow) {
    addPoint("A", "35.500000", "139.250000");
    // The first line repeats the point already in the grid and the second is new. Three rows
    // afterwards are the heading, A and C, so the repeated point was not appended.
    h.writeFile("list.txt", "A,35.500000,139.250000,6259,d,3,0\nC,3,4,6259,d,1,0\n");
    form.pages().LoadPointFile(AppendRows, h.path("list.txt"));
    EXPECT_EQ(form.grid.Rows(), 3);
    EXPECT_TRUE(form.pages().IsDuplicatePoint({"C", "3", "4"}));
    EXPECT_TRUE(form.pages().IsDuplicatePoint({"C", "3", "4.0"}))
        << "the same place written otherwise";
    // Coordinates compare by value: 4.0 equals 4, while 4.0001 is another place.
    EXPECT_FALSE(form.pages().IsDuplicatePoint({"C", "3", "4.0001"}));
}

TEST_F(EditorPagesTest, CaptionsTypedWithAStarLoseItOnSaving) {
    // The star is the marker of a page with points, so a typed one must not become part of the
    // name. Page 0 is empty here and its caption comes back bare; the star returns once a point is
    // saved.
    form.tabs.setCaption("自宅*");
    form.pages().SaveTabCaptions();
    form.pages().LoadTabCaptions();
    EXPECT_EQ(form.tabs.TabCaption(0), "自宅");
    addPoint("A", "1", "2");
    form.pages().savePage(0);
    EXPECT_EQ(form.tabs.TabCaption(0), "自宅*");
}

TEST_F(EditorPagesTest, APageFileThatCannotBeReadLeavesAnEmptyPageAndSaysSo) {
    // This row is in the grid when the read of page 3 fails, so a grid left as it was would show
    // two rows instead of one.
    addPoint("A", "35.500000", "139.250000");
    form.pages().savePage(0);
    // A file whose every read fails, like one on a failing card.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), h.path("ptmp/tmp3.tmp")));
    form.pages().readPage(3);
    EXPECT_EQ(form.grid.Rows(), 1) << "the rows of page 0 must not stay on page 3";
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    EXPECT_TRUE(h.dialogs.messageBoxes[0].contains(QStringLiteral("読み込めませんでした")));
}
