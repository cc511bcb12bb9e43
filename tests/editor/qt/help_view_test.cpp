// SPDX-License-Identifier: GPL-3.0-or-later
// The "ヘルプ" menu in the window: its items, F1 at the focused control, the
// About box.

#include "editor/qt/help_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "editor/window/about_text.h"
#include "fakes/editor_harness.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

class HelpViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        const QString app = QDir(root.path()).filePath(QStringLiteral("app"));
        QDir().mkpath(app);
        QDir().mkpath(QDir(root.path()).filePath(QStringLiteral("guide")));
        QFile guide(QDir(root.path()).filePath(QStringLiteral("guide/index.html")));
        ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
        guide.write("<html></html>");
        h.form->help().executableFolder = app;
    }

    QString openedFragment() const {
        return h.shell.opened.isEmpty() ? QString() : QUrl(h.shell.opened.last()).fragment();
    }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir root;
};

TEST_F(HelpViewTest, TheMenuBarEndsWithTheHelpMenuAndItsItems) {
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_EQ(bar.last()->text(), QStringLiteral("ヘルプ(&H)"));
    auto* menu = window->findChild<QMenu*>(QStringLiteral("helpMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(bar.last()->menu(), menu);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{"使い方(&G)", "バージョン情報(&A)"}));

    window->findChild<QAction*>(QStringLiteral("guideItem"))->trigger();
    EXPECT_EQ(openedFragment(), QStringLiteral("start"));
}

TEST_F(HelpViewTest, F1OpensTheGuideAtThePartOfTheFocusedControl) {
    const struct {
        const char* focused;
        const char* anchor;
    } cases[] = {
        {"grid", "pages-grid"},
        {"pasteBox", "adding-paste"},
        {"driveButton", "cards"},
        {"fileMenuButton", "files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(c.focused));
        ASSERT_NE(widget, nullptr);
        widget->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widget);
        const qsizetype before = h.shell.opened.size();
        QTest::keyClick(widget, Qt::Key_F1);
        ASSERT_EQ(h.shell.opened.size(), before + 1);
        EXPECT_EQ(openedFragment(), QString::fromLatin1(c.anchor));
    }
    EXPECT_TRUE(h.dialogs.messageBoxes.isEmpty());
}

TEST_F(HelpViewTest, TheAboutBoxShowsTheAboutTextUnderItsTitle) {
    QString title;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    window->findChild<QAction*>(QStringLiteral("aboutItem"))->trigger();
    EXPECT_EQ(title, kAboutBoxTitle);
    EXPECT_EQ(text, AboutText(CurrentAboutFacts(h.form->programFolder())));
    EXPECT_TRUE(h.dialogs.messageBoxes.isEmpty());
}

} // namespace
