// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"
#include "support/page_lines.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

using pinwright::testing::NumberedPointLine;
using pinwright::testing::NumberedPoints;

// The main window on a page of `points` points, shown and active.
class View {
public:
    explicit View(int points, const QString& commandLine = QString()) : h(commandLine) {
        pinwright::testing::EnsureQApplication();
        h.writeFile("ptmp/tmp0.tmp", NumberedPoints(points));
        window = std::make_unique<MainWindow>(*h.form);
        ok = h.form->start();
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        grid = window->findChild<GridView*>("grid");
        text1 = window->findChild<QLineEdit*>("cellEditor");
    }

    QByteArray page() const { return h.readFile("ptmp/tmp0.tmp"); }
    Grid& cells() { return h.form->grid; }

    void wheel(int delta) {
        QWheelEvent event(QPointF(20, 20), grid->mapToGlobal(QPointF(20, 20)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &event);
    }

    void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = QString()) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(widget, &event);
    }

    void type(const QString& text) {
        for (const QChar c : text)
            press(text1, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }

    QPoint cellCenter(int row, int col) const {
        return grid->visualRect(grid->model()->index(row - 1, col)).center();
    }

    void mouse(QEvent::Type type, int row, int col) {
        const QPoint at = cellCenter(row, col);
        QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }

    void click(int row, int col) {
        mouse(QEvent::MouseButtonPress, row, col);
        mouse(QEvent::MouseButtonRelease, row, col);
    }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
    bool ok = false;
    GridView* grid = nullptr;
    QLineEdit* text1 = nullptr;
};

} // namespace

TEST(GridEditingViewTest, TheWheelScrollsOneRowPerNotchUnlessStartedForEditing) {
    View view(60);
    ASSERT_TRUE(view.ok);
    view.wheel(-120);
    EXPECT_EQ(view.cells().TopRow(), 2);
    EXPECT_EQ(view.grid->verticalScrollBar()->value(), 1);
    view.wheel(-360);
    EXPECT_EQ(view.cells().TopRow(), 3) << "one row for one wheel event";
    view.wheel(120);
    EXPECT_EQ(view.cells().TopRow(), 2);
    view.wheel(-60);
    EXPECT_EQ(view.cells().TopRow(), 2) << "half a notch";
    view.wheel(-60);
    EXPECT_EQ(view.cells().TopRow(), 3);

    View editing(60, QStringLiteral("edit"));
    editing.wheel(-120);
    EXPECT_EQ(editing.cells().TopRow(), 1);
    EXPECT_EQ(editing.grid->verticalScrollBar()->value(), 0);

    View few(3);
    few.wheel(-120);
    EXPECT_EQ(few.cells().TopRow(), 1);
}

TEST(GridEditingViewTest, KeyboardShortcutsOnTheGridRunTheRowOperations) {
    View view(4);
    ASSERT_TRUE(view.ok);
    view.click(1, 1);
    view.press(view.grid, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    view.click(3, 1);
    view.press(view.grid, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(view.page(), NumberedPointLine(1) + NumberedPointLine(2) + NumberedPointLine(1) +
                               NumberedPointLine(3) + NumberedPointLine(4));
    view.press(view.grid, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(view.page(), NumberedPointLine(1) + NumberedPointLine(2) + NumberedPointLine(3) +
                               NumberedPointLine(1) + NumberedPointLine(4));
    view.press(view.grid, Qt::Key_Delete);
    EXPECT_EQ(view.page(), NumberedPointLine(1) + NumberedPointLine(2) + NumberedPointLine(3) +
                               NumberedPointLine(4));
}

TEST(GridEditingViewTest, TheEditorOpensOverTheCellAndEveryWayOutStoresItsText) {
    View view(3);
    ASSERT_TRUE(view.ok);
    view.click(2, ColName);
    view.mouse(QEvent::MouseButtonDblClick, 2, ColName);
    ASSERT_TRUE(view.text1->isVisible());
    EXPECT_EQ(view.text1->text(), "P2");
    EXPECT_EQ(view.text1->selectedText(), "P2");
    const QPoint cellInWindow =
        view.grid->viewport()->mapTo(view.window.get(), view.cellCenter(2, ColName));
    EXPECT_TRUE(
        view.text1->geometry()
            .adjusted(-4, -4, 4, 4)
            .contains(view.text1->parentWidget()->mapFrom(view.window.get(), cellInWindow)));

    view.type(QStringLiteral("Tokyo"));
    view.press(view.text1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(view.text1->isVisible());
    EXPECT_EQ(view.page(), NumberedPointLine(1) +
                               "Tokyo,2.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n" +
                               NumberedPointLine(3));

    // Its own context menu keeps the editor open; clicking another cell
    // stores into the cell it came from.
    view.click(2, ColLatitude);
    view.mouse(QEvent::MouseButtonDblClick, 2, ColLatitude);
    ASSERT_TRUE(view.text1->isVisible());
    ASSERT_TRUE(view.text1->hasFocus());
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(2, 2),
                              view.text1->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(view.text1, &context);
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    EXPECT_TRUE(view.text1->isVisible());
    view.type(QStringLiteral("35.5"));
    view.click(3, ColName);
    EXPECT_FALSE(view.text1->isVisible());
    EXPECT_EQ(view.cells().TextMatrix(2, ColLatitude), "35.500000");
    EXPECT_EQ(view.cells().TextMatrix(2, ColName), "Tokyo");
    EXPECT_EQ(view.cells().TextMatrix(3, ColName), "P3");
}

namespace {

// The composing text an input method shows before it is committed, with
// its caret at the end.
QInputMethodEvent Composing(const QString& text) {
    QList<QInputMethodEvent::Attribute> attributes;
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                               static_cast<int>(text.size()), 1, QVariant());
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0,
                                               static_cast<int>(text.size()), QVariant());
    return QInputMethodEvent(text, attributes);
}

QImage Shown(QWidget* widget) {
    return widget->grab().toImage();
}

} // namespace

TEST(GridEditingViewTest, TheComposingTextOfAnInputMethodShowsInTheCellBeingEdited) {
    View view(3);
    ASSERT_TRUE(view.ok);
    view.click(2, ColName);
    view.grid->setFocus();
    ASSERT_TRUE(view.grid->hasFocus());
    EXPECT_TRUE(view.grid->inputMethodQuery(Qt::ImEnabled).toBool());
    // The input method sends its text only to a widget that takes it, with
    // the focus and after the cursor moved.
    EXPECT_TRUE(view.grid->testAttribute(Qt::WA_InputMethodEnabled));
    view.press(view.grid, Qt::Key_Down);
    view.press(view.grid, Qt::Key_Up);
    EXPECT_TRUE(view.grid->testAttribute(Qt::WA_InputMethodEnabled));
    auto* pasteBox = view.window->findChild<QLineEdit*>("pasteBox");
    ASSERT_NE(pasteBox, nullptr);
    pasteBox->setFocus();
    ASSERT_FALSE(view.grid->hasFocus());
    view.grid->setFocus();
    ASSERT_TRUE(view.grid->hasFocus());
    EXPECT_TRUE(view.grid->testAttribute(Qt::WA_InputMethodEnabled));

    // Composing starts while the grid has the focus: the editor opens over
    // the cell and shows the composing text, the cell's text gone.
    QInputMethodEvent composing = Composing(QStringLiteral("とうきょう"));
    QApplication::sendEvent(view.grid, &composing);
    ASSERT_TRUE(view.text1->isVisible());
    ASSERT_TRUE(view.text1->hasFocus());
    EXPECT_TRUE(view.text1->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(view.text1->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_EQ(view.text1->text(), "") << "composing text is not the editor's text yet";
    const QRect caret = view.text1->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_GT(caret.left(), view.text1->fontMetrics().horizontalAdvance(QStringLiteral("とう")))
        << "the caret after the composing text";
    const QImage withComposing = Shown(view.text1);

    // The same editor without the composing text looks otherwise.
    QInputMethodEvent cancelled = Composing(QString());
    QApplication::sendEvent(view.text1, &cancelled);
    EXPECT_NE(Shown(view.text1), withComposing) << "the composing text was drawn";
    QApplication::sendEvent(view.text1, &composing);
    EXPECT_EQ(Shown(view.text1), withComposing);

    // Committed, it is the cell's new text.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("東京"));
    QApplication::sendEvent(view.text1, &committed);
    EXPECT_EQ(view.text1->text(), "東京");
    view.press(view.text1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(view.cells().TextMatrix(2, ColName), "東京");
}

TEST(GridEditingViewTest, ComposingOnTheRowNumbersOpensNoEditor) {
    View view(3);
    ASSERT_TRUE(view.ok);
    view.cells().setRow(1);
    view.cells().setCol(0);
    view.grid->setFocus();
    QInputMethodEvent composing = Composing(QStringLiteral("あ"));
    QApplication::sendEvent(view.grid, &composing);
    EXPECT_FALSE(view.text1->isVisible());
    EXPECT_FALSE(composing.isAccepted());
}
