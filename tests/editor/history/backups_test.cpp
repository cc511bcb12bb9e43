// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history/page_backups.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

const QByteArray kTwoPoints = "A,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n"
                              "B,3.000000,4.000000,6259,2008/05/01 13:45:00,2,0\n";

class EditorBackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", kTwoPoints);
        ASSERT_TRUE(form.start());
    }
    QByteArray page() const { return h.readFile("ptmp/tmp0.tmp"); }
    std::vector<PageBackup> backups() const { return ListPageBackups(h.folder(), 0); }
    void clear() { form.tabMenu.item("clearPageItem")->click(); }
    void restore() { form.editMenu.item("restoreBackupItem")->click(); }

    EditorHarness h;
    MainPresenter& form = *h.form;
};

} // namespace

TEST_F(EditorBackupsTest, WholePageChangesKeepTheFileAsItWas) {
    clear();
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_EQ(h.readFile(backups()[0].path.mid(h.folder().size() + 1)), kTwoPoints);
    EXPECT_EQ(backups()[0].time, h.clock.fixed);

    h.writeFile("ptmp/tmp0.tmp", kTwoPoints);
    form.pages().readPage(0);
    form.addNumbersButton.click(); // numbering
    form.removeNumbersButton.click();
    form.blankRowButton.click(); // a blank row is no whole-page change
    EXPECT_EQ(backups().size(), 3u);

    h.writeFile("list.txt", "X,7.000000,8.000000,6259,2008/05/01 13:45:00,4,0\n");
    h.dialogs.openAnswers = {h.path("list.txt")};
    form.deviceFiles().importFromFile(ImportMode::Append);
    EXPECT_EQ(backups().size(), 3u) << "an import that adds replaces nothing";
    h.dialogs.openAnswers = {h.path("list.txt")};
    form.deviceFiles().importFromFile(ImportMode::Replace);
    EXPECT_EQ(backups().size(), 4u);
}

TEST_F(EditorBackupsTest, ABackupIsListedAndPutBackAsAnUndoableStep) {
    clear();
    ASSERT_EQ(page(), "");
    h.clock.fixed = h.clock.fixed.addSecs(60);
    form.blankRowButton.click();
    const QByteArray oneBlank = page();

    h.safety.backupChoices = {0};
    restore();
    ASSERT_EQ(h.safety.backupLists.size(), 1u);
    EXPECT_EQ(h.safety.backupLists[0].entries,
              QStringList{QStringLiteral("2008/05/01 12:34:56    2 地点")});
    EXPECT_TRUE(h.safety.backupLists[0].prompt.startsWith("P1 に戻すバックアップ"));
    EXPECT_EQ(page(), kTwoPoints);
    EXPECT_EQ(form.grid.Rows(), 3);
    EXPECT_EQ(form.editMenu.item("undoItem")->Caption(), "元に戻す: バックアップから戻す");
    EXPECT_EQ(backups().size(), 2u) << "what was replaced is kept too";
    EXPECT_EQ(backups()[0].points, 1);

    form.editMenu.item("undoItem")->click();
    EXPECT_EQ(page(), oneBlank);
    form.editMenu.item("redoItem")->click();
    EXPECT_EQ(page(), kTwoPoints);
}

TEST_F(EditorBackupsTest, NoBackupOrACancelChangesNothing) {
    restore();
    EXPECT_TRUE(h.safety.backupLists.empty());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.dialogs.messages[0].text.startsWith("P1 のバックアップはまだありません"));

    clear();
    h.safety.backupChoices = {std::nullopt};
    restore();
    EXPECT_EQ(h.safety.backupLists.size(), 1u);
    EXPECT_EQ(page(), "");
    EXPECT_EQ(form.editMenu.item("undoItem")->Caption(), "元に戻す: ページ消去");
}
