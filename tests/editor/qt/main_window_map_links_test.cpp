// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/point_record.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

class MainWindowMapLinksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
    }

    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowMapLinksTest, PastingAndPressingAddAddsTheRow) {
    auto* text2 = find<QLineEdit>("pasteBox");
    text2->selectAll();
    text2->insert(QStringLiteral("35.681236,139.767125 mapion")); // as a paste does
    find<QPushButton>("addPointButton")->click();

    ASSERT_EQ(h.form->grid.Rows(), 2);
    EXPECT_EQ(h.form->grid.TextMatrix(1, ColLongitude), "139.767125");
    EXPECT_EQ(text2->text(), "35.681236,139.767125 mapion");
}

TEST_F(MainWindowMapLinksTest, EnterInThePasteBoxAddsThePointAndTheStatusLineSaysSo) {
    auto* text2 = find<QLineEdit>("pasteBox");
    auto* label1 = find<QLabel>("driveLabel");
    auto* status = find<QLabel>("StatusText");
    ASSERT_TRUE(text2 && label1 && status);
    EXPECT_FALSE(status->accessibleDescription().isEmpty()) << "read by screen readers";
    EXPECT_EQ(label1->accessibleName(), label1->text()) << "heard by what it shows";
    EXPECT_EQ(label1->parentWidget(), status->parentWidget()) << "side by side";
    EXPECT_LT(label1->geometry().right(), status->geometry().left());
    const QString sdText = label1->text();

    text2->setFocus();
    text2->selectAll();
    text2->insert(QStringLiteral("no point"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(text2, &enter);
    EXPECT_EQ(h.form->grid.Rows(), 1);
    EXPECT_EQ(status->text(), QStringLiteral("緯度経度が見つかりませんでした"));
    EXPECT_EQ(status->accessibleName(), status->text());

    text2->selectAll();
    text2->insert(QStringLiteral("https://www.google.com/maps/place/Tokyo+Station/"
                                 "@35.6812362,139.7645445,17z/data=!3d35.6812362!4d139.7671248"));
    QApplication::sendEvent(text2, &enter);
    ASSERT_EQ(h.form->grid.Rows(), 2);
    EXPECT_EQ(h.form->grid.TextMatrix(1, ColName), "Tokyo Station");
    EXPECT_EQ(status->text(), QStringLiteral("Googleマップのアドレスから 35.681236, 139.767125 を"
                                             "「Tokyo Station」として追加しました"));
    EXPECT_EQ(label1->text(), sdText) << "driveLabel keeps the SD card drive";
}

} // namespace
