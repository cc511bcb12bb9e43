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

// 0.000225 degrees of latitude are 25 m, 0.00009 are 10 m.
const char kPage0[] = "とうきょう駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                      "丸の内口,35.681326,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                      "大阪駅,34.702485,135.495951,6259,2008/05/01 13:45:00,3,0\n"
                      "ﾄｳｷｮｳ駅,35.681461,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                      "名無し,,,6259,2008/05/01 13:45:00,3,0\n"
                      "名無し,,,6259,2008/05/01 13:45:00,3,0\n";
// 大阪駅 here lies 0.000015 degrees, under 2 m, north of the one on page 0, so the two form a group
// only when the pages are searched together.
const char kPage1[] = "京都駅,34.985849,135.758767,6259,2008/05/01 13:45:00,3,0\n"
                      "大阪駅,34.702500,135.495951,6259,2008/05/01 13:45:00,3,0\n";

class DuplicatesControllerTest : public ::testing::Test {
protected:
    // Both page files exist before start() and readPage(0), so the search has page 0 in the grid
    // and page 1 in its file.
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", EncodeShiftJis(QString::fromUtf8(kPage0)).bytes);
        h.writeFile("ptmp/tmp1.tmp", EncodeShiftJis(QString::fromUtf8(kPage1)).bytes);
        ASSERT_TRUE(form.start());
        form.pages().readPage(0);
    }

    // Each group as "page:row:name" joined by '|'.
    QStringList find(bool allPages, bool sameName) const {
        QStringList found;
        // The limit of 30.0 lies just above the 25 m between the two spellings of the Tokyo
        // station, so nearness alone never rules that pair out.
        for (const DuplicateEntries& group : form.duplicates().find(allPages, {30.0, sameName})) {
            QStringList entries;
            for (const DuplicateEntry& entry : group)
                entries
                    << QStringLiteral("%1:%2:%3").arg(entry.page).arg(entry.row).arg(entry.name);
            found << entries.join(u'|');
        }
        return found;
    }

    QStringList names() const {
        QStringList texts;
        // Row 0 is the grid's heading, so points start at row 1 and Rows() is one more than their
        // number.
        for (int row = 1; row < grid.Rows(); ++row)
            texts << grid.TextMatrix(row, ColName);
        return texts;
    }

    QString page(int index) const {
        return DecodeShiftJis(h.readFile(QStringLiteral("ptmp/tmp%1.tmp").arg(index)));
    }

    void clickTab(int tab) {
        form.tabs.pressMouse(TabStrip::LeftButton, tab);
        form.tabs.releaseMouse(TabStrip::LeftButton);
    }

    EditorHarness h;
    // The references are bound through h, so h has to stay declared above them: members are
    // initialised in the order of declaration.
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
};

} // namespace

TEST_F(DuplicatesControllerTest, GroupsOnThePageOrAcrossPagesByNameOrByNearness) {
    EXPECT_EQ(find(false, true), QStringList{"0:1:とうきょう駅|0:4:ﾄｳｷｮｳ駅"})
        << "same name (width and kana aside) 25 m apart; points without coordinates ignored";
    // Without the name test 丸の内口 joins, being 10 m from row 1 and 15 m from row 4. Rows 5 and 6
    // share a name but have no coordinates, so they form no group in either search.
    EXPECT_EQ(find(false, false), QStringList{"0:1:とうきょう駅|0:2:丸の内口|0:4:ﾄｳｷｮｳ駅"});
    EXPECT_EQ(find(true, true),
              (QStringList{"0:1:とうきょう駅|0:4:ﾄｳｷｮｳ駅", "0:3:大阪駅|1:2:大阪駅"}));
}

TEST_F(DuplicatesControllerTest, KeepingOneOfEachGroupRemovesTheOthersAsOneStepPerPage) {
    const QString page0 = page(0);
    const QString page1 = page(1);
    const std::vector<DuplicateEntries> groups = form.duplicates().find(true, {30.0, true});
    // The choices passed below match the groups by position, so the test stops here if the number
    // of groups is not two.
    ASSERT_EQ(groups.size(), 2u);
    // Keep ﾄｳｷｮｳ駅 (the second) of the first group, 大阪駅 of page 0 of the second.
    EXPECT_EQ(form.duplicates().removeAllBut(groups, {1, 0}), 2);
    EXPECT_EQ(names(), (QStringList{"丸の内口", "大阪駅", "ﾄｳｷｮｳ駅", "名無し", "名無し"}));
    // Five of the six points are left and the last is numbered 5, so the numbers close up after a
    // removal.
    EXPECT_EQ(grid.TextMatrix(5, ColNo), QStringLiteral("5"));
    EXPECT_FALSE(page(0).contains(QStringLiteral("とうきょう駅")));
    EXPECT_EQ(page(1),
              QStringLiteral("京都駅,34.985849,135.758767,6259,2008/05/01 13:45:00,3,0\n"));
    // The removal touches two pages and leaves one backup for each of them.
    EXPECT_EQ(ListPageBackups(h.folder(), 0).size(), 1u);
    EXPECT_EQ(ListPageBackups(h.folder(), 1).size(), 1u);
    EXPECT_TRUE(form.StatusText.Caption().contains(QStringLiteral("2 件")));

    // Each page's step is undone on that page.
    EXPECT_EQ(form.editMenu.item("undoItem")->Caption(), QStringLiteral("元に戻す: 重複の削除"));
    form.editMenu.item("undoItem")->click();
    EXPECT_EQ(page(0), page0);
    EXPECT_EQ(names().first(), QStringLiteral("とうきょう駅"));
    // The undo above restored page 0 only. Page 1 still lacks its 大阪駅 until its own step is undone
    // with its tab current.
    clickTab(1);
    EXPECT_EQ(names(), QStringList{"京都駅"});
    form.editMenu.item("undoItem")->click();
    EXPECT_EQ(names(), (QStringList{"京都駅", "大阪駅"}));
    EXPECT_EQ(page(1), page1);
}

TEST_F(DuplicatesControllerTest, RowsChangedSinceTheSearchAndGroupsWithoutAChoiceStay) {
    const std::vector<DuplicateEntries> groups = form.duplicates().find(true, {30.0, true});
    ASSERT_EQ(groups.size(), 2u);
    // Row 4 is the entry that choice 0 would remove from the first group. Its new name no longer
    // agrees with what the search found, so the row must stay.
    grid.setTextMatrix(4, ColName, QStringLiteral("別の名前"));
    // The -1 means that nothing was chosen for the second group, which therefore keeps both its
    // points; the result 0 counts removed rows.
    EXPECT_EQ(form.duplicates().removeAllBut(groups, {0, -1}), 0);
    // Seven rows are the heading and the six points.
    EXPECT_EQ(grid.Rows(), 7);
    EXPECT_EQ(names()[3], QStringLiteral("別の名前"));
    EXPECT_TRUE(page(1).contains(QStringLiteral("大阪駅")));
}

TEST_F(DuplicatesControllerTest, TheMenuCommandOpensTheViewsDialog) {
    int opened = 0;
    form.duplicates().openDialog = [&] { ++opened; };
    form.editMenu.item("findDuplicatesItem")->click();
    EXPECT_EQ(opened, 1);
    // With no dialog attached the command must still be callable; it then shows one message
    // instead.
    form.duplicates().openDialog = nullptr;
    form.editMenu.item("findDuplicatesItem")->click();
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
}
