#include "editor/qt/form2_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using Button = DriveDialogAnswer::Button;

class Form2DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "form2_dialog_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    const QStringList items{QStringLiteral("E  CARD  (1.2GB / 1.9GB)"),
                            QStringLiteral("F  USB  (1.0GB / 8.0GB)")};
};

TEST_F(Form2DialogTest, ShowsTheDrivesWithTheCaptionAndPreselection) {
    Form2Dialog dialog(items, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SDカードドライブの指定"));
    ASSERT_NE(dialog.findChild<QGroupBox*>(QStringLiteral("Frame2")), nullptr);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), items[0]);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Command10"))->text(),
              QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
              QStringLiteral("キャンセル"));
    EXPECT_EQ(dialog.answer().button, Button::Closed);
}

TEST_F(Form2DialogTest, ButtonsReportTheChoice) {
    const struct {
        const char* button;
        Button expected;
    } cases[] = {{"Command10", Button::Ok}, {"Command1", Button::Cancel}};
    for (const auto& c : cases) {
        Form2Dialog dialog(items, 1);
        dialog.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);
        dialog.findChild<QPushButton*>(QString::fromUtf8(c.button))->click();
        EXPECT_EQ(dialog.answer().button, c.expected) << c.button;
        EXPECT_EQ(dialog.answer().selectedIndex, 0) << c.button;
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
} // namespace pinwright
