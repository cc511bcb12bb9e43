// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/grid_accessible.h"

#include "editor/model/grid.h"
#include "editor/qt/accessible_events.h"
#include "editor/qt/grid_table_model.h"
#include "editor/qt/grid_view.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QPointer>
#include <QWindow>
#include <map>
#include <vector>

namespace pinwright {

namespace {

// The grid columns the view shows, in their order.
std::vector<int> ShownColumns(const GridView* view) {
    std::vector<int> shown;
    for (int col = 0; col < view->model()->columnCount(); ++col)
        if (!view->isColumnHidden(col))
            shown.push_back(col);
    return shown;
}

int ShownIndex(const GridView* view, int gridCol) {
    const std::vector<int> shown = ShownColumns(view);
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (shown[k] == gridCol)
            return static_cast<int>(k);
    return -1;
}

QString HeaderText(const GridView* view, int gridCol) {
    return view->model()->headerData(gridCol, Qt::Horizontal, Qt::DisplayRole).toString();
}

// What the cells and the header cells share: the view they belong to, no
// children of their own, the table as their parent.
class GridPartFace : public QAccessibleInterface {
public:
    GridPartFace(GridView* view, int gridCol) : view_(view), gridCol_(gridCol) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    int gridColumn() const { return gridCol_; }

protected:
    bool columnShown() const {
        return view_ && gridCol_ < view_->model()->columnCount() &&
               !view_->isColumnHidden(gridCol_);
    }

    QPointer<GridView> view_;
    int gridCol_;
};

class GridHeaderFace : public GridPartFace {
public:
    using GridPartFace::GridPartFace;

    bool isValid() const override { return columnShown(); }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && view_ ? HeaderText(view_, gridCol_) : QString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QHeaderView* header = view_->horizontalHeader();
        const QRect section(header->sectionViewportPosition(gridCol_), 0,
                            header->sectionSize(gridCol_), header->height());
        return section.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return {}; }
};

class GridCellFace : public GridPartFace, public QAccessibleTableCellInterface {
public:
    GridCellFace(GridView* view, int tableRow, int gridCol)
        : GridPartFace(view, gridCol), tableRow_(tableRow) {}

    bool isValid() const override {
        return columnShown() && tableRow_ < view_->model()->rowCount();
    }
    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return view_->model()->index(tableRow_, gridCol_).data().toString();
        // The column and the row, for readers that do not ask the table.
        if (kind == QAccessible::Description)
            return QStringLiteral("%1、%2 行目")
                .arg(HeaderText(view_, gridCol_))
                .arg(tableRow_ + 1);
        return {};
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = view_->visualRect(view_->model()->index(tableRow_, gridCol_));
        return cell.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.selectable = true;
        state.selected = isSelected();
        const Grid& grid = view_->grid();
        state.focused = view_->hasFocus() && GridTableModel::gridRow(tableRow_) == grid.Row() &&
                        gridCol_ == grid.Col();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() &&
               view_->tableModel()->isSelected(GridTableModel::gridRow(tableRow_), gridCol_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return view_ ? ShownIndex(view_, gridCol_) : -1; }
    int rowIndex() const override { return tableRow_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int tableRow() const { return tableRow_; }

private:
    int tableRow_;
};

// The grid itself: a table over the shown columns whose first line of
// children is the column headers.
class GridTableFace : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTableFace(GridView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~GridTableFace() override { forgetParts(); }

    GridView* view() const { return static_cast<GridView*>(widget()); }

    // The interface of a cell (tableRow >= 0) or a header (tableRow -1),
    // made once and kept until the rows change.
    QAccessibleInterface* part(int tableRow, int gridCol) const {
        const std::pair key{tableRow, gridCol};
        if (const auto found = parts_.find(key); found != parts_.end())
            return QAccessible::accessibleInterface(found->second);
        QAccessibleInterface* face =
            tableRow < 0 ? static_cast<QAccessibleInterface*>(new GridHeaderFace(view(), gridCol))
                         : new GridCellFace(view(), tableRow, gridCol);
        parts_[key] = QAccessible::registerAccessibleInterface(face);
        return face;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> shown = ShownColumns(view());
        if (index < 0 || shown.empty() || index >= childCount())
            return nullptr;
        const int cols = static_cast<int>(shown.size());
        return part(index / cols - 1, shown[static_cast<std::size_t>(index % cols)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* piece = dynamic_cast<const GridPartFace*>(child);
        if (!piece || !child->isValid())
            return -1;
        const int col = ShownIndex(view(), piece->gridColumn());
        const auto* cell = dynamic_cast<const GridCellFace*>(child);
        return col < 0 ? -1 : (cell ? cell->tableRow() + 1 : 0) * columnCount() + col;
    }
    QAccessibleInterface* focusChild() const override {
        const Grid& grid = view()->grid();
        if (grid.Rows() < 2 || view()->isColumnHidden(grid.Col()))
            return nullptr;
        return part(GridTableModel::tableRow(grid.Row()), grid.Col());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(at);
        if (index.isValid())
            return part(index.row(), index.column());
        const QHeaderView* header = view()->horizontalHeader();
        const int col = header->logicalIndexAt(header->viewport()->mapFromGlobal(QPoint(x, y)));
        if (col >= 0 && header->rect().contains(header->mapFromGlobal(QPoint(x, y))))
            return part(-1, col);
        return nullptr;
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        const std::vector<int> shown = ShownColumns(view());
        return column >= 0 && column < static_cast<int>(shown.size())
                   ? HeaderText(view(), shown[static_cast<std::size_t>(column)])
                   : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return static_cast<int>(ShownColumns(view()).size()); }
    int rowCount() const override { return view()->model()->rowCount(); }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const std::vector<int> shown = ShownColumns(view());
        if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(shown.size()))
            return nullptr;
        return part(row, shown[static_cast<std::size_t>(column)]);
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        const Grid& grid = view()->grid();
        const int lastRow = std::max(grid.Row(), grid.RowSel());
        for (int row = std::min(grid.Row(), grid.RowSel()); row <= lastRow && grid.Rows() > 1;
             ++row)
            for (const int col : ShownColumns(view()))
                if (view()->tableModel()->isSelected(row, col))
                    cells << part(GridTableModel::tableRow(row), col);
        return cells;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetParts(); }

private:
    void forgetParts() {
        for (const auto& [key, id] : parts_)
            QAccessible::deleteAccessibleInterface(id);
        parts_.clear();
    }

    mutable std::map<std::pair<int, int>, QAccessible::Id> parts_;
};

QList<QAccessibleInterface*> GridCellFace::columnHeaderCells() const {
    auto* table = view_ ? dynamic_cast<GridTableFace*>(parent()) : nullptr;
    if (!table)
        return {};
    return {table->part(-1, gridCol_)};
}

QAccessibleInterface* GridTableFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<GridView*>(object))
        return new GridTableFace(view);
    return nullptr;
}

// Tells screen readers that the grid's current cell is focused and
// selected (a focus event only while the grid has the keyboard focus).
void TellCurrentCell(GridView* view) {
    const Grid& grid = view->grid();
    QAccessibleInterface* cell = AccessibleCell(view, grid.Row(), grid.Col());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    const int index = cell && table ? table->indexOfChild(cell) : -1;
    if (index < 0)
        return;
    if (view->hasFocus()) {
        QAccessibleEvent focus(view, QAccessible::Focus);
        focus.setChild(index);
        SendAccessibleEvent(&focus);
    }
    QAccessibleEvent selection(view, QAccessible::Selection);
    selection.setChild(index);
    SendAccessibleEvent(&selection);
}

} // namespace

void InstallGridAccessibility(GridView* view) {
    static const bool installed = [] {
        QAccessible::installFactory(GridTableFactory);
        return true;
    }();
    (void)installed;
    QObject::connect(view, &GridView::currentCellToTell, view, [view] { TellCurrentCell(view); });
}

QAccessibleInterface* AccessibleCell(GridView* view, int gridRow, int gridCol) {
    auto* table = dynamic_cast<GridTableFace*>(QAccessible::queryAccessibleInterface(view));
    if (!table || gridRow < 1 || gridRow >= view->grid().Rows() || gridCol < 0 ||
        gridCol >= view->model()->columnCount() || view->isColumnHidden(gridCol))
        return nullptr;
    return table->part(GridTableModel::tableRow(gridRow), gridCol);
}

} // namespace pinwright
