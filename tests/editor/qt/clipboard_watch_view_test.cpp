// SPDX-License-Identifier: GPL-3.0-or-later
// "クリップボードを監視" in the window's "編集" menu, and the Qt clipboard's
// change callback and own-copy mark.
#include "editor/model/point_record.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/qt_clipboard.h"
#include "fakes/editor_harness.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

class ClipboardWatchViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
    }

    // The item as the "編集" menu holds it.
    QAction* watchAction() const {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("editMenu"));
        if (!menu)
            return nullptr;
        for (QAction* action : menu->actions())
            if (action->objectName() == QStringLiteral("clipboardWatchItem"))
                return action;
        return nullptr;
    }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ClipboardWatchViewTest, TheEditMenuItemTogglesTheWatchWithItsCheckMark) {
    QAction* action = watchAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("クリップボードを監視(&C)"));
    EXPECT_TRUE(action->isCheckable());
    EXPECT_FALSE(action->isChecked());

    action->trigger();
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(h.form->clipboardWatch().watching());
    h.clipboard.copied(QStringLiteral("34.702485, 135.495951"));
    ASSERT_EQ(h.form->grid.Rows(), 2);
    EXPECT_EQ(h.form->grid.TextMatrix(1, ColLatitude), QStringLiteral("34.702485"));

    action->trigger();
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(h.form->clipboardWatch().watching());
    h.clipboard.copied(QStringLiteral("35.681236, 139.767125"));
    EXPECT_EQ(h.form->grid.Rows(), 2);
}

TEST(QtClipboardTest, CopiesAreReportedAndTheProgramsOwnAreMarked) {
    pinwright::testing::EnsureQApplication();
    QtClipboard clipboard;
    int changes = 0;
    clipboard.onChanged = [&changes] { ++changes; };

    clipboard.setText(QStringLiteral("34.702485, 135.495951"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clipboard.text(), QStringLiteral("34.702485, 135.495951"));
    EXPECT_TRUE(clipboard.holdsOwnCopy());

    // As a copy from elsewhere arrives: plain text without the mark.
    QGuiApplication::clipboard()->setText(QStringLiteral("35.681236, 139.767125"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(clipboard.text(), QStringLiteral("35.681236, 139.767125"));
    EXPECT_FALSE(clipboard.holdsOwnCopy());
    EXPECT_TRUE(clipboard.canWatchChanges()) << "the offscreen platform is no Wayland";
}

} // namespace
