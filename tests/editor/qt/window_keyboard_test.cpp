// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/point_record.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"
#include "support/page_lines.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

using pinwright::testing::NumberedPointLine;
using pinwright::testing::NumberedPoints;

// The main window on a page of three points, shown and active.
class WindowKeyboardTest : public ::testing::Test {
protected:
    // Runs once, before the first fixture is built, since no widget may be created without a
    // QApplication.
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    // Page 0 holds P1 to P3 and page 1 holds P7 alone, so the name in the first row tells which
    // page was read. Both files exist before start() loads the form.
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", NumberedPoints(3));
        h.writeFile("ptmp/tmp1.tmp", NumberedPointLine(7));
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
        window->activateWindow();
        // Makes the window active for Qt at once; hasFocus() is true only for a widget in the
        // active window.
        QApplication::setActiveWindow(window.get());
        grid = window->findChild<GridView*>("grid");
        text1 = window->findChild<QLineEdit*>("cellEditor");
        tabs = window->findChild<QTabBar*>("tabs");
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them.
        ASSERT_TRUE(grid && text1 && tabs);
    }

    // A test may end with a menu still open. The loop closes nested ones too, while the window
    // that owns them still exists.
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // The index counts from 0 and is the number in the file's name: page(1) reads ptmp/tmp1.tmp.
    QByteArray page(int index = 0) const {
        return h.readFile(QStringLiteral("ptmp/tmp%1.tmp").arg(index));
    }
    Grid& cells() { return h.form->grid; }
    int currentPage() const { return h.form->tabs.Tab(); }

    // The object name of the pop-up menu open now; empty when none is.
    static QString openPopup() {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->objectName() : QString();
    }

    // Runs `open`, which shows a menu modally, and names the menu it showed.
    static QString menuShownBy(const std::function<void()>& open) {
        QString shown;
        // Queued first because a modal menu keeps open() from returning. The timer fires in the
        // menu's loop, notes its name and closes it. If no menu came up the name stays empty, and
        // the caller's comparison fails.
        QTimer::singleShot(0, [&shown] {
            shown = openPopup();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        open();
        return shown;
    }

    // The named control that has the focus (an editable list's own text
    // field, which Qt names itself, counts as the list).
    QString focusedControl() const {
        // Climbs from the focused widget to the nearest ancestor with a name of its own. Controls
        // that share a name are told apart by their "index" property, as in "rowButtons[1]". The
        // result is empty when nothing has the focus.
        for (const QObject* object = QApplication::focusWidget(); object; object = object->parent())
            if (!object->objectName().isEmpty() && !object->objectName().startsWith("qt_"))
                return object->objectName() +
                       (object->property("index").isValid()
                            ? QStringLiteral("[%1]").arg(object->property("index").toInt())
                            : QString());
        return QString();
    }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
    GridView* grid = nullptr;
    QLineEdit* text1 = nullptr;
    QTabBar* tabs = nullptr;
};

} // namespace

TEST_F(WindowKeyboardTest, TheMenuBarHasMnemonicsWhileThePresenterKeepsItsCaptions) {
    QStringList bar;
    // Collected in the order of the bar, so moving a menu fails the test as much as changing its
    // letter.
    for (const QAction* action : window->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "連番をつける(&N)",
                                "終了(&X)", "ヘルプ(&H)"}));
    // The keys belong to the view: the model's captions have to stay free of "(&F)" and the like.
    EXPECT_EQ(h.form->fileMenu.Caption(), "ファイル");
    EXPECT_EQ(h.form->exitItem.Caption(), "終了");

    grid->setFocus();
    // Pressed on the grid, because the menu keys have to work while the focus is elsewhere in the
    // window.
    QTest::keyClick(grid, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(openPopup(), "fileMenu") << "Alt+F";
    // An open menu takes the keys itself, so it has to be closed before Alt+E can reach the bar.
    QApplication::activePopupWidget()->close();
    QTest::keyClick(grid, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(openPopup(), "editMenu") << "Alt+E";
    QApplication::activePopupWidget()->close();

    QTest::keyClick(grid, Qt::Key_F10);
    EXPECT_EQ(openPopup(), "fileMenu") << "F10 opens the first menu";
}

TEST_F(WindowKeyboardTest, MenusShowTheKeysOfTheirItems) {
    // "<missing>" sets an absent action apart from one that has no shortcut, which would give an
    // empty string. PortableText keeps the key names the same in every language.
    const auto key = [&](const char* name) {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        return action ? action->shortcut().toString(QKeySequence::PortableText)
                      : QStringLiteral("<missing>");
    };
    EXPECT_EQ(key("undoItem"), "Ctrl+Z");
    EXPECT_EQ(key("redoItem"), "Ctrl+Shift+Z");
    EXPECT_EQ(key("cutRowsItem"), "Ctrl+X");
    EXPECT_EQ(key("copyRowsItem"), "Ctrl+C");
    EXPECT_EQ(key("pasteRowsItem"), "Ctrl+V");
    EXPECT_EQ(key("deleteRowsItem"), "Del");
    // Shown only: Ctrl+C on the grid copies once.
    cells().userSelect(1, 0, 1, 6);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // Pasting on row 3 puts the copied line above P3, giving P1, P2, P1, P3. A key handled both by
    // the menu item and by the grid would leave an extra line.
    cells().userSelect(3, 1, 3, 1);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page(), NumberedPointLine(1) + NumberedPointLine(2) + NumberedPointLine(1) +
                          NumberedPointLine(3));
}

TEST_F(WindowKeyboardTest, CtrlTabAndCtrlPageKeysChangeThePageRoundTheTabs) {
    // Each step starts from the page the one before it left, so the order counts: 0, 1, 2, 1, 0,
    // then back round to 9 and on to 0. Ctrl+Shift+Tab is written as Key_Backtab, which is how Qt
    // delivers Shift+Tab.
    const struct {
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {
        {grid, Qt::Key_Tab, Qt::ControlModifier, 1},
        {grid, Qt::Key_PageDown, Qt::ControlModifier, 2},
        {grid, Qt::Key_PageUp, Qt::ControlModifier, 1},
        {grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {grid, Qt::Key_PageUp, Qt::ControlModifier, 9},
        {grid, Qt::Key_Tab, Qt::ControlModifier, 0},
    };
    for (const auto& step : steps) {
        step.target->setFocus();
        QTest::keyClick(step.target, step.key, step.modifiers);
        EXPECT_EQ(currentPage(), step.page)
            << QKeySequence(step.key | step.modifiers).toString().toStdString();
        // The form's page and the tab bar are separate states, so both are checked.
        EXPECT_EQ(tabs->currentIndex(), step.page);
    }
    // After the full round the first page must have been read again, not just its tab selected.
    EXPECT_EQ(cells().TextMatrix(1, ColName), "P1");

    // From the paste box too; the page shown is read.
    auto* text2 = window->findChild<QLineEdit*>("pasteBox");
    text2->setFocus();
    // A text field with the focus must not keep the page keys for itself.
    QTest::keyClick(text2, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(currentPage(), 1);
    EXPECT_EQ(cells().TextMatrix(1, ColName), "P7");
}

TEST_F(WindowKeyboardTest, ThePageTabsTakeTheFocusAndAnswerArrowsAndTheMenuKey) {
    // Without this flag the Tab key would skip the tabs, and their arrow keys would be out of
    // reach from the keyboard.
    EXPECT_TRUE(tabs->focusPolicy() & Qt::TabFocus);
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(currentPage(), 1);
    QTest::keyClick(tabs, Qt::Key_Left);
    // Two steps from page 1: the first reaches page 0, the second goes round to page 9.
    QTest::keyClick(tabs, Qt::Key_Left);
    EXPECT_EQ(currentPage(), 9);
    QTest::keyClick(tabs, Qt::Key_Home);
    EXPECT_EQ(currentPage(), 0);
    QTest::keyClick(tabs, Qt::Key_End);
    EXPECT_EQ(currentPage(), 9);

    // The event is sent straight to the widget with the reason Keyboard, as the menu key causes
    // it, so this checks the answer to the event and not a key press.
    EXPECT_EQ(menuShownBy([&] {
                  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                            QPoint(2, 2));
                  QApplication::sendEvent(tabs, &menuKey);
              }),
              "tabMenu");
    EXPECT_EQ(menuShownBy([&] {
                  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                            QPoint(2, 2));
                  QApplication::sendEvent(grid, &menuKey);
              }),
              "gridMenu");
}

TEST_F(WindowKeyboardTest, ShiftF10OpensTheMenuOfTheTabsAndOfTheGrid) {
    const std::pair<QWidget*, const char*> cases[] = {{tabs, "tabMenu"}, {grid, "gridMenu"}};
    for (const auto& [widget, menu] : cases) {
        SCOPED_TRACE(menu);
        widget->setFocus();
        // Here a real key press is sent, and Shift+F10 has to lead to the same menus as the menu
        // key.
        EXPECT_EQ(menuShownBy([&] { QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier); }),
                  menu);
    }
}

TEST_F(WindowKeyboardTest, F2TypingEnterAndEscapeEditTheCell) {
    cells().userSelect(1, ColName, 1, ColName);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(text1->isVisible());
    EXPECT_TRUE(text1->hasFocus());
    // F2 selects the whole text, so the next character typed would replace it.
    EXPECT_EQ(text1->selectedText(), "P1");
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_FALSE(text1->isVisible());
    // The focus has to return to the grid, or the keys that follow would have no cell to act on.
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(cells().TextMatrix(1, ColName), "P1");

    // Typing replaces the text; Enter stores it and moves down.
    QTest::keyClick(grid, Qt::Key_T, Qt::NoModifier);
    ASSERT_TRUE(text1->isVisible());
    // The key that opened the editor is also its first character; it must not be lost on the way
    // from the grid.
    EXPECT_EQ(text1->text(), "t");
    QTest::keyClicks(text1, "ok");
    EXPECT_EQ(text1->text(), "tok");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_FALSE(text1->isVisible());
    EXPECT_EQ(cells().TextMatrix(1, ColName), "tok");
    EXPECT_EQ(cells().Row(), 2);
    // Only the name in the stored line changes; its coordinates and the other two lines stay the
    // same.
    EXPECT_EQ(page(), "tok,1.000000,1.000000,6259,2008/05/01 13:45:00,3,0\n" +
                          NumberedPointLine(2) + NumberedPointLine(3));

    // Escape after typing leaves the cell and the page as they were.
    QTest::keyClick(grid, Qt::Key_X);
    // The X above went to the grid and opened the editor on row 2; the rest of the typing goes to
    // the editor.
    QTest::keyClicks(text1, "yz");
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_FALSE(text1->isVisible());
    EXPECT_EQ(cells().TextMatrix(2, ColName), "P2");
    EXPECT_EQ(page(), "tok,1.000000,1.000000,6259,2008/05/01 13:45:00,3,0\n" +
                          NumberedPointLine(2) + NumberedPointLine(3));

    // Enter on the grid opens the editor on the cell below, as before.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->text(), "P2");
}

TEST_F(WindowKeyboardTest, JapaneseInputOnTheGridGoesWholeIntoTheEditor) {
    cells().userSelect(2, ColName, 2, ColName);
    grid->setFocus();
    // Carries composing text and no commit string. The grid has the focus, so the input method's
    // event arrives there and the grid has to open the editor for it.
    QInputMethodEvent composing(QStringLiteral("とうきょう"), {});
    QApplication::sendEvent(grid, &composing);
    EXPECT_TRUE(text1->isVisible()) << "the editor shows the text being composed";
    // Qt leaves text still being composed out of text(), so an empty result here does not mean
    // that the editor shows nothing.
    EXPECT_EQ(text1->text(), "") << "nothing is typed while the text is composed";
    // An event with only a commit string ends the composing. It goes to the grid again, and the
    // editor has to receive the finished word once and complete, without the earlier kana.
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("東京駅"));
    QApplication::sendEvent(grid, &done);
    ASSERT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->text(), "東京駅");
    // Return now stores the word as it does for ordinary typing.
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(cells().TextMatrix(2, ColName), "東京駅");
}

TEST_F(WindowKeyboardTest, TabGoesThroughTheControlsInTheOrderTheyAreLaidOut) {
    tabs->setFocus();
    QStringList visited{focusedControl()};
    // There are 21 stops, so 21 presses give 22 entries and end on the tabs again, which shows
    // that the round closes. A new control that takes the focus changes this count as well as the
    // list.
    for (int i = 0; i < 21; ++i) {
        // The key goes to whichever widget has the focus at that moment. The grid is one of the
        // stops, so Tab has to leave it and not move from cell to cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedControl();
    }
    // The SD card buttons wait for a drive; the in-place editor is hidden, and
    // so is the search's hit list until a search finds something.
    EXPECT_EQ(visited, (QStringList{"tabs",
                                    "SearchText",
                                    "SearchAllPages",
                                    "SearchButton",
                                    "grid",
                                    "mapView",
                                    "symbolChoice",
                                    "blankRowButton",
                                    "rowButtons[0]",
                                    "rowButtons[1]",
                                    "rowButtons[2]",
                                    "addNumbersButton",
                                    "removeNumbersButton",
                                    "mapChoice",
                                    "showMapButton",
                                    "mapcodeButton",
                                    "poiExportButton",
                                    "fileMenuButton",
                                    "driveButton",
                                    "pasteBox",
                                    "addPointButton",
                                    "tabs"}));
}
