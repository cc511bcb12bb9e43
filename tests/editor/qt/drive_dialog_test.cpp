// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/drive_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using Button = DriveDialogAnswer::Button;

class DriveDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "drive_dialog_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    const QStringList items{QStringLiteral("E  CARD  (1.2GB / 1.9GB)"),
                            QStringLiteral("F  USB  (1.0GB / 8.0GB)")};
};

TEST_F(DriveDialogTest, ShowsTheDrivesWithTheCaptionAndPreselection) {
    DriveDialog dialog(items, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SDカードドライブの指定"));
    ASSERT_NE(dialog.findChild<QGroupBox*>(QStringLiteral("driveFrame")), nullptr);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("driveList"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), items[0]);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->text(),
              QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->text(),
              QStringLiteral("キャンセル"));
    EXPECT_EQ(dialog.answer().button, Button::Closed);
}

TEST_F(DriveDialogTest, OffersAFolderBesideTheDrives) {
    DriveDialog dialog(items, 0);
    auto* folder = dialog.findChild<QPushButton*>(QStringLiteral("chooseFolderButton"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->text(), QStringLiteral("フォルダを選ぶ…"));
    EXPECT_FALSE(folder->accessibleName().isEmpty());
    EXPECT_TRUE(folder->isEnabled());
    dialog.show(); // laid out
    QApplication::processEvents();
    const auto* list = dialog.findChild<QComboBox*>(QStringLiteral("driveList"));
    EXPECT_EQ(folder->parentWidget(), list->parentWidget()) << "in the drives' frame";
    EXPECT_GT(folder->geometry().left(), list->geometry().right()) << "beside the list";
}

TEST_F(DriveDialogTest, ButtonsReportTheChoice) {
    const struct {
        const char* button;
        Button expected;
    } cases[] = {{"okButton", Button::Ok},
                 {"cancelButton", Button::Cancel},
                 {"chooseFolderButton", Button::Folder}};
    for (const auto& c : cases) {
        DriveDialog dialog(items, 1);
        dialog.findChild<QComboBox*>(QStringLiteral("driveList"))->setCurrentIndex(0);
        dialog.findChild<QPushButton*>(QString::fromUtf8(c.button))->click();
        EXPECT_EQ(dialog.answer().button, c.expected) << c.button;
        EXPECT_EQ(dialog.answer().selectedIndex, 0) << c.button;
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
} // namespace pinwright
