// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/file_menu_popup.h"
#include "editor/qt/file_menu_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

class FileMenuDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "file_menu_dialog_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

QList<QPushButton*> buttonsOf(const QDialog& dialog) {
    return dialog.findChildren<QPushButton*>(QStringLiteral("fileMenuChoice"));
}

TEST_F(FileMenuDialogTest, ShowsTheFourFileButtonsStackedInIndexOrder) {
    FileMenuDialog dialog(FileMenuPopup::ButtonCaptions(), {});
    dialog.adjustSize();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("fileMenuDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("FileMenu"));
    const auto buttons = buttonsOf(dialog);
    ASSERT_EQ(buttons.size(), 4);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(buttons[index]->property("index").toInt(), index);
        EXPECT_EQ(buttons[index]->text(), FileMenuPopup::ButtonCaptions()[index]);
        if (index > 0) {
            EXPECT_GT(buttons[index]->y(), buttons[index - 1]->y());
        }
    }
    EXPECT_EQ(buttons[2]->text(), QStringLiteral("DiNAVI形式で書き出し(RegisteredInfo.bin)"));
}

TEST_F(FileMenuDialogTest, APressRunsItsIndexWhileShownThenCloses) {
    for (int index = 0; index < 4; ++index) {
        bool shownDuringAction = false;
        int pressed = -1;
        FileMenuDialog* dialogPtr = nullptr;
        FileMenuDialog dialog(FileMenuPopup::ButtonCaptions(), [&](int i) {
            pressed = i;
            shownDuringAction = dialogPtr->isVisible();
        });
        dialogPtr = &dialog;
        dialog.show();
        buttonsOf(dialog)[index]->click();
        EXPECT_EQ(pressed, index);
        EXPECT_TRUE(shownDuringAction);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
} // namespace pinwright
