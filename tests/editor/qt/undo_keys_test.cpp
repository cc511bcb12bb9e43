// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Presses undo and redo keys in a shown window and compares the bytes of the page file before and
// after. Two histories compete for the keys: that of the page and that of the text field being
// typed in. With the focus on the grid or a button the keys must reach the page's history; in the
// paste box or the cell editor they must change the typing and leave the page file alone. Tests
// start from this two-point page.
const QByteArray kTwoPoints = "A,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n"
                              "B,3.000000,4.000000,6259,2008/05/01 13:45:00,2,0\n";

// The undo keys pressed as a user presses them, through the window's
// shortcut handling, with the focus on one control or another.
class UndoKeysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    // The page file is written before start(), so the form opens on it. The wait for activation is
    // needed because Qt runs shortcuts only in the active window.
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", kTwoPoints);
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // EXPECT and not ASSERT, because a gtest ASSERT can't be used in a function that returns a
    // value; a missing widget is reported and comes back as null.
    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Reads the stored file and not the grid, so a change counts only once it has been saved.
    QByteArray page() const { return h.readFile("ptmp/tmp0.tmp"); }

    void focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(widget->hasFocus());
    }

    static void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(widget, key, modifiers);
        QApplication::processEvents();
    }

    // Declared before the window, which works on h.form: members are destroyed in reverse order,
    // so the window goes first.
    EditorHarness h;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(UndoKeysTest, TheKeysUndoAndRedoWithTheFocusOnTheGrid) {
    auto* grid = find<GridView>("grid");
    h.form->blankRowButton.click();
    const QByteArray threeRows = page();
    // Without a real change here, the comparison after Ctrl+Z would hold with nothing undone.
    ASSERT_NE(threeRows, kTwoPoints);
    EXPECT_EQ(find<QAction>("undoItem")->text(), "元に戻す(&U): 空欄追加");

    focus(grid);
    press(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page(), kTwoPoints);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(find<QAction>("redoItem")->text(), "やり直し(&R): 空欄追加");
    press(grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(page(), threeRows);
    // Undone once more so that the second redo key, Ctrl+Shift+Z, has something to redo after
    // Ctrl+Y has done its part.
    press(grid, Qt::Key_Z, Qt::ControlModifier);
    press(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page(), threeRows);
    EXPECT_EQ(grid->model()->rowCount(), 3);
}

TEST_F(UndoKeysTest, TheKeysUndoWithTheFocusOnAButton) {
    auto* button = find<QPushButton>("addNumbersButton");
    button->click(); // numbering
    ASSERT_TRUE(page().startsWith("001 A,"));
    focus(button);
    press(button, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page(), kTwoPoints);
    press(button, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(page().startsWith("001 A,"));
}

TEST_F(UndoKeysTest, InThePasteBoxTheKeysUndoItsTextOnly) {
    // Gives the page a change that could be undone, so a key that slipped past the box would show
    // in the page file.
    h.form->blankRowButton.click();
    const QByteArray threeRows = page();
    auto* paste = find<QLineEdit>("pasteBox");
    focus(paste);
    paste->selectAll(); // typing replaces the instructions in the box
    QTest::keyClicks(paste, "abc");
    ASSERT_EQ(paste->text(), "abc");
    ASSERT_EQ(h.form->pasteBox.Text(), "abc");

    press(paste, Qt::Key_Z, Qt::ControlModifier);
    // Compared with NE so that the test does not depend on what one undo step leaves in the box.
    EXPECT_NE(paste->text(), "abc") << "the typing was undone";
    EXPECT_EQ(h.form->pasteBox.Text(), paste->text()) << "the model follows the box";
    EXPECT_EQ(page(), threeRows) << "the page change stays";
    press(paste, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(paste->text(), "abc");
    press(paste, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page(), threeRows);
    // The page's change is still next in line for undo, so none of the keys pressed in the box
    // used it up.
    EXPECT_EQ(find<QAction>("undoItem")->text(), "元に戻す(&U): 空欄追加");
}

TEST_F(UndoKeysTest, TheInPlaceEditorKeepsItsOwnUndo) {
    h.form->blankRowButton.click();
    const QByteArray threeRows = page();
    h.form->grid.userSelect(1, ColName, 1, ColName);
    h.form->rows().BeginCellEdit();
    // The editor is looked up by name and has to be visible before it can take the focus.
    auto* editor = find<QLineEdit>("cellEditor");
    QApplication::processEvents();
    ASSERT_TRUE(editor->isVisible());
    focus(editor);
    QTest::keyClicks(editor, "xy");
    press(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(editor->isVisible()) << "still editing";
    EXPECT_NE(editor->text(), "xy") << "the typing was undone";
    EXPECT_EQ(page(), threeRows);
}
