// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/point_record.h"
#include "editor/qt/accessible_events.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

QByteArray PointLines(int count) {
    QByteArray bytes;
    for (int k = 1; k <= count; ++k) {
        const QByteArray n = QByteArray::number(k);
        bytes += "P" + n + "," + n + ".000000," + n + ".000000,6259,2008/05/01 13:45:00,3,0\n";
    }
    return bytes;
}

// What a screen reader is told of the grid's focused cell.
struct HeardCell {
    QString text;
    int row = -1;
    int col = -1;
    QString header;
};

HeardCell FocusedCell(GridView* grid) {
    HeardCell heard;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* cell = table ? table->focusChild() : nullptr;
    if (!cell)
        return heard;
    heard.text = cell->text(QAccessible::Name);
    if (QAccessibleTableCellInterface* place = cell->tableCellInterface()) {
        heard.row = place->rowIndex();
        heard.col = place->columnIndex();
        const QList<QAccessibleInterface*> headers = place->columnHeaderCells();
        if (!headers.isEmpty())
            heard.header = headers.first()->text(QAccessible::Name);
    }
    return heard;
}

void Press(QWidget* widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// An event about a cell of the grid as a screen reader would get it.
struct CellEvent {
    QAccessible::Event type;
    QString text;
    int row = -1;
    int col = -1;
    QString header;
};

std::vector<CellEvent>& RecordedCellEvents() {
    static std::vector<CellEvent> events;
    return events;
}

void RecordCellEvent(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Focus && event->type() != QAccessible::Selection &&
        event->type() != QAccessible::SelectionAdd)
        return;
    if (!qobject_cast<GridView*>(event->object()) || event->child() < 0)
        return;
    CellEvent heard{event->type(), {}, -1, -1, {}};
    if (QAccessibleInterface* cell = event->accessibleInterface()) {
        heard.text = cell->text(QAccessible::Name);
        if (QAccessibleTableCellInterface* place = cell->tableCellInterface()) {
            heard.row = place->rowIndex();
            heard.col = place->columnIndex();
            const QList<QAccessibleInterface*> headers = place->columnHeaderCells();
            if (!headers.isEmpty())
                heard.header = headers.first()->text(QAccessible::Name);
        }
    }
    RecordedCellEvents().push_back(heard);
}

// Records what the grid tells screen readers, for the lifetime of the object.
class RecordedCellEvents_ {
public:
    RecordedCellEvents_() {
        RecordedCellEvents().clear();
        SetAccessibleEventSink(RecordCellEvent);
    }
    ~RecordedCellEvents_() { ResetAccessibleEventSink(); }
    // The events since the last call.
    std::vector<CellEvent> take() {
        std::vector<CellEvent> events;
        events.swap(RecordedCellEvents());
        return events;
    }
};

// Columns as the user sees them: the scale column is hidden.
constexpr int kShownName = 1;
constexpr int kShownLatitude = 2;
constexpr int kShownDate = 4;
constexpr int kShownSymbol = 5;

void ClickCell(GridView* grid, int row, int col) {
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, col)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }
}

} // namespace

TEST(GridAccessibilityTest, TheHiddenScaleColumnIsNotATableColumn) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    h.writeFile("ptmp/tmp0.tmp", PointLines(2));
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    auto* grid = window.findChild<GridView*>("grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isColumnHidden(ColScale));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(face, nullptr);
    QAccessibleTableInterface* table = face->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 6);
    EXPECT_EQ(table->rowCount(), 2);

    struct Case {
        int row;
        int col;
        const char* text;
        const char* header;
    };
    const Case cases[] = {
        {0, 0, "1", "No."},
        {0, kShownName, "P1", "名称"},
        {1, kShownLatitude, "2.000000", "緯度"},
        {0, kShownDate, "2008/05/01 13:45:00", "日付"},
        {1, kShownSymbol, "3:星", "記号"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QAccessibleInterface* cell = table->cellAt(c.row, c.col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.text));
        EXPECT_TRUE(table->columnDescription(c.col).startsWith(QString::fromUtf8(c.header)));
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.col);
        // What a reader says of the cell names its column and its row.
        EXPECT_TRUE(cell->text(QAccessible::Description).contains(QString::fromUtf8(c.header)));
        EXPECT_TRUE(cell->text(QAccessible::Description)
                        .contains(QStringLiteral("%1 行目").arg(c.row + 1)));
        EXPECT_EQ(cell->parent(), face);
    }
    EXPECT_EQ(table->cellAt(0, 6), nullptr);

    // The children: the six headers, then the cells row by row; each knows
    // its place.
    ASSERT_EQ(face->childCount(), 3 * 6);
    for (int k = 0; k < face->childCount(); ++k) {
        QAccessibleInterface* child = face->child(k);
        ASSERT_NE(child, nullptr) << k;
        EXPECT_EQ(face->indexOfChild(child), k);
        EXPECT_EQ(child->role(), k < 6 ? QAccessible::ColumnHeader : QAccessible::Cell) << k;
        EXPECT_NE(child->text(QAccessible::Name), "6259") << "the scale is never exposed";
    }
    EXPECT_EQ(face->child(kShownDate)->text(QAccessible::Name), "日付");
}

TEST(GridAccessibilityTest, TheCursorSendsFocusAndSelectionEventsForItsCell) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    h.writeFile("ptmp/tmp0.tmp", PointLines(3));
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    auto* grid = window.findChild<GridView*>("grid");
    auto* editor = window.findChild<QLineEdit*>("cellEditor");
    ASSERT_TRUE(grid && editor);
    h.form->grid.userSelect(1, ColName, 1, ColName);
    grid->setFocus();
    ASSERT_TRUE(grid->hasFocus());
    RecordedCellEvents_ recorded;

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* text;
        int row;
        int col;
        const char* header;
    };
    const Step steps[] = {
        {"down", [&] { Press(grid, Qt::Key_Down); }, "P2", 1, kShownName, "名称"},
        {"right", [&] { Press(grid, Qt::Key_Right); }, "2.000000", 1, kShownLatitude, "緯度"},
        {"click", [&] { ClickCell(grid, 3, ColDate); }, "2008/05/01 13:45:00", 2, kShownDate,
         "日付"},
        {"edit",
         [&] {
             ClickCell(grid, 1, ColName);
             recorded.take();
             Press(grid, Qt::Key_F2);
             ASSERT_TRUE(editor->isVisible());
             editor->selectAll();
             for (const QChar c : QStringLiteral("Tokyo")) {
                 QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
                 QApplication::sendEvent(editor, &key);
             }
             recorded.take();
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                             QStringLiteral("\r"));
             QApplication::sendEvent(editor, &enter);
         },
         "P2", 1, kShownName, "名称"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        recorded.take();
        step.act();
        QApplication::processEvents();
        const std::vector<CellEvent> events = recorded.take();
        bool focused = false;
        bool selected = false;
        for (const CellEvent& event : events) {
            // Every event names the cell the cursor is on.
            EXPECT_EQ(event.text, QString::fromUtf8(step.text));
            EXPECT_EQ(event.row, step.row);
            EXPECT_EQ(event.col, step.col);
            EXPECT_TRUE(event.header.startsWith(QString::fromUtf8(step.header)));
            focused = focused || event.type == QAccessible::Focus;
            selected = selected || event.type != QAccessible::Focus;
        }
        EXPECT_TRUE(focused) << "a focus event";
        EXPECT_TRUE(selected) << "a selection event";
    }
    EXPECT_EQ(h.form->grid.TextMatrix(1, ColName), "Tokyo");
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(grid)->focusChild();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->state().focused);
    EXPECT_TRUE(current->state().selected);
}

TEST(GridAccessibilityTest, TheFocusedCellFollowsTheCursorWithItsHeaderAndRow) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    h.writeFile("ptmp/tmp0.tmp", PointLines(3));
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    auto* grid = window.findChild<GridView*>("grid");
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    h.form->grid.userSelect(1, ColName, 1, ColName);

    struct Step {
        int key; // 0: where the cursor starts
        const char* text;
        int tableRow;
        int col;
        const char* header;
    };
    const Step steps[] = {
        {0, "P1", 0, ColName, "名称"},
        {Qt::Key_Down, "P2", 1, ColName, "名称"},
        {Qt::Key_Right, "2.000000", 1, ColLatitude, "緯度"},
        {Qt::Key_Down, "3.000000", 2, ColLatitude, "緯度"},
        {Qt::Key_Up, "2.000000", 1, ColLatitude, "緯度"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        if (step.key)
            Press(grid, step.key);
        const HeardCell heard = FocusedCell(grid);
        EXPECT_EQ(heard.text, QString::fromUtf8(step.text));
        EXPECT_EQ(heard.row, step.tableRow);
        EXPECT_EQ(heard.col, step.col);
        EXPECT_TRUE(heard.header.startsWith(QString::fromUtf8(step.header)))
            << heard.header.toStdString();
        EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty())
            << "the selection stays the grid's own";
    }
}

TEST(GridAccessibilityTest, ACursorSetByTheProgramDoesNotScrollTheGrid) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    h.writeFile("ptmp/tmp0.tmp", PointLines(60));
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    auto* grid = window.findChild<GridView*>("grid");
    ASSERT_NE(grid, nullptr);
    const int top = h.form->grid.TopRow();
    h.form->grid.setRow(55);
    h.form->grid.setCol(ColLongitude);
    QApplication::processEvents();
    EXPECT_EQ(h.form->grid.TopRow(), top);
    EXPECT_EQ(FocusedCell(grid).text, "55.000000");
}

TEST(GridAccessibilityTest, TheSymbolListIsLabelledByItsCaption) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    auto* caption = window.findChild<QLabel*>("symbolCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), window.findChild<QComboBox*>("symbolChoice"));
}
