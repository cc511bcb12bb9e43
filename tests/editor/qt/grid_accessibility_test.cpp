// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/point_record.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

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

} // namespace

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
