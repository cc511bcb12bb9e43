// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/drive_designation.h"
#include "fakes/fake_dialogs.h"
#include "fakes/fake_ports.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

using testing::FakeDialogs;
using testing::FakeDriveList;
using Button = DriveDialogAnswer::Button;

// 2^30 bytes, the unit behind the GB figures in the expected labels: 2040109465 / 1073741824 is
// about 1.9, shown as "1.9GB".
constexpr qint64 kGiB = 1073741824;

// Runs DriveChoice against a scripted drive list and scripted dialogs. The tests queue answers,
// call show(), then check what the dialogs were asked and which designation came out.
class DriveChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The product is taken before the division, so integer arithmetic keeps the fraction:
        // 6442450944 / 5 = 1288490188, shown as "1.2GB". Writing kGiB * (6 / 5) would give 1.0GB.
        drives.drives = {{QStringLiteral("E"), QStringLiteral("CARD"), kGiB * 6 / 5, 2040109465},
                         {QStringLiteral("F"), QStringLiteral("USB"), kGiB, kGiB * 8}};
    }

    void show() {
        // A new form is built on each call, so sdDrive alone carries the designation from one
        // opening to the next.
        DriveChoice form(drives, dialogs, sdDrive);
        // An empty result leaves both sdDrive and label1 as they were. A result holding an empty
        // SDdrive is different: it clears the designation.
        if (const auto designation = form.Show(kWhere, kMessageAt)) {
            sdDrive = designation->SDdrive;
            label1 = designation->label1;
        }
    }

    // The two positions differ so that a test can tell the place of the drive dialog from that of
    // the notice.
    static constexpr TwipsPoint kWhere{1500, 1600};
    static constexpr TwipsPoint kMessageAt{3000, 3100};
    FakeDriveList drives;
    FakeDialogs dialogs;
    QString sdDrive;
    // A start value that no designation reports, so finding it afterwards shows that Show returned
    // nothing.
    QString label1 = QStringLiteral("untouched");
};

TEST_F(DriveChoiceTest, OkDesignatesTheSelectedDriveAndReportsIt) {
    // The number is the zero-based row in the drive list, here drive E.
    dialogs.driveDialogAnswers.push_back({Button::Ok, 0});
    show();
    ASSERT_EQ(dialogs.driveDialogs.size(), 1u);
    EXPECT_EQ(dialogs.driveDialogs[0].items,
              QStringList({QStringLiteral("E  CARD  (1.2GB / 1.9GB)"),
                           QStringLiteral("F  USB  (1.0GB / 8.0GB)")}));
    EXPECT_EQ(dialogs.driveDialogs[0].where.left, kWhere.left);
    EXPECT_EQ(dialogs.driveDialogs[0].where.top, kWhere.top);
    EXPECT_EQ(sdDrive, QStringLiteral("E"));
    EXPECT_EQ(label1, QStringLiteral("E  CARD  (1.2GB / 1.9GB)をSDカードドライブに指定しました"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DriveChoiceTest, PreselectsTheDesignatedDriveWhileItIsListed) {
    sdDrive = QStringLiteral("F");
    show();
    // A drive missing from the list falls back to row 0.
    sdDrive = QStringLiteral("G"); // no longer present
    show();
    ASSERT_EQ(dialogs.driveDialogs.size(), 2u);
    EXPECT_EQ(dialogs.driveDialogs[0].selected, 1);
    EXPECT_EQ(dialogs.driveDialogs[1].selected, 0);
}

TEST_F(DriveChoiceTest, CancelRemovesTheDesignationAndClosingChangesNothing) {
    sdDrive = QStringLiteral("E");
    // Row 1 is drive F, not the designated E, so the test would notice if closing the dialog took
    // over the selected row.
    dialogs.driveDialogAnswers.push_back({Button::Closed, 1});
    show();
    EXPECT_EQ(sdDrive, QStringLiteral("E"));
    EXPECT_EQ(label1, QStringLiteral("untouched"));

    // Unlike closing, Cancel returns a designation, with an empty drive and its own label text.
    dialogs.driveDialogAnswers.push_back({Button::Cancel, 1});
    show();
    EXPECT_EQ(sdDrive, QString());
    EXPECT_EQ(label1, QStringLiteral("SDカードドライブが指定されていません"));
}

TEST_F(DriveChoiceTest, NoDriveShowsTheNoticeAndKeepsTheDesignation) {
    drives.drives.clear();
    sdDrive = QStringLiteral("E");
    show(); // the notice closed with its last button, OK
    EXPECT_TRUE(dialogs.driveDialogs.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.choices.size(), 1u);
    EXPECT_EQ(dialogs.choices[0].text, kNoDrivesNotice);
    EXPECT_TRUE(dialogs.choices[0].text.contains(QStringLiteral("マウント")));
    EXPECT_EQ(dialogs.choices[0].buttons,
              QStringList({QStringLiteral("フォルダを選ぶ…"), QStringLiteral("OK")}));
    EXPECT_EQ(dialogs.choices[0].where.left, kMessageAt.left);
    EXPECT_TRUE(dialogs.folderRequests.empty());
    EXPECT_EQ(sdDrive, QStringLiteral("E"));
    EXPECT_EQ(label1, QStringLiteral("untouched"));
}

TEST_F(DriveChoiceTest, WithoutADriveAFolderCanStillBeChosen) {
    drives.drives.clear();
    // Answer 0 is the notice's first button, フォルダを選ぶ…, which leads to the folder dialog without a
    // drive dialog in between.
    dialogs.choiceAnswers.push_back(0);
    dialogs.folderAnswers.push_back(QStringLiteral("/home/me/card"));
    DriveChoice form(drives, dialogs, QStringLiteral("E"));
    const auto designation = form.Show(kWhere, kMessageAt);
    ASSERT_TRUE(designation.has_value());
    EXPECT_EQ(designation->SDdrive, QStringLiteral("/home/me/card"));
    EXPECT_TRUE(designation->folder);
    EXPECT_TRUE(dialogs.driveDialogs.empty());

    // The folder dialog cancelled: the designation stays as it was.
    dialogs.choiceAnswers.push_back(0);
    DriveChoice again(drives, dialogs, QStringLiteral("E"));
    EXPECT_FALSE(again.Show(kWhere, kMessageAt).has_value());
}

TEST_F(DriveChoiceTest, AChosenFolderIsDesignatedByItsPath) {
    dialogs.driveDialogAnswers.push_back({Button::Folder, 0});
    // The path comes back normalised: "cards/.." drops out and leaves /home/me/card.
    dialogs.folderAnswers.push_back(QStringLiteral("/home/me/cards/../card"));
    DriveChoice form(drives, dialogs, QString());
    const auto designation = form.Show(kWhere, kMessageAt);
    ASSERT_TRUE(designation.has_value());
    EXPECT_EQ(designation->SDdrive, QStringLiteral("/home/me/card"));
    EXPECT_TRUE(designation->folder);
    EXPECT_EQ(designation->label1, QStringLiteral("/home/me/cardをSDカードドライブに指定しました"));
    ASSERT_EQ(dialogs.folderRequests.size(), 1u);
    EXPECT_EQ(dialogs.folderRequests[0].title, kCardFolderTitle);
    EXPECT_EQ(dialogs.folderRequests[0].initialFolder, QString());

    // Choosing again starts in that folder; a cancelled folder dialog
    // changes nothing, and a drive chosen afterwards is no folder.
    dialogs.driveDialogAnswers.push_back({Button::Folder, 0});
    // The last argument marks the current designation as a folder, which is what lets the folder
    // dialog start there.
    DriveChoice again(drives, dialogs, designation->SDdrive, true);
    EXPECT_FALSE(again.Show(kWhere, kMessageAt).has_value());
    EXPECT_EQ(dialogs.folderRequests[1].initialFolder, QStringLiteral("/home/me/card"));
    dialogs.driveDialogAnswers.push_back({Button::Ok, 1});
    // The same form is shown a second time. It was built with a folder designation, so the cleared
    // folder flag below must come from the drive just chosen.
    const auto drive = again.Show(kWhere, kMessageAt);
    ASSERT_TRUE(drive.has_value());
    EXPECT_EQ(drive->SDdrive, QStringLiteral("F"));
    EXPECT_FALSE(drive->folder);
}

} // namespace
} // namespace pinwright
