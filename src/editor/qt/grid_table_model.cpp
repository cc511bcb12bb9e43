// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/grid_table_model.h"

#include "editor/model/grid.h"
#include "editor/model/point_record.h"
#include "editor/rows/symbol_texts.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

namespace pinwright {

namespace {

Qt::Alignment QtAlignment(Grid::Alignment alignment) {
    switch (alignment) {
    case Grid::Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Grid::Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Grid::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

GridTableModel::GridTableModel(Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.Rows() - 1), cols_(grid.Cols()) {
    grid_.view.cellChanged = [this](int row, int col) {
        if (row == 0) {
            emit headerDataChanged(Qt::Horizontal, col, col);
        } else if (row - 1 < rows_ && col < cols_) {
            const QModelIndex cell = index(row - 1, col);
            emit dataChanged(cell, cell, {Qt::DisplayRole});
        }
    };
    grid_.view.rowsChanged = [this] { syncShape(); };
    grid_.view.reset = [this] { resetAll(); };
}

GridTableModel::~GridTableModel() {
    grid_.view.cellChanged = nullptr;
    grid_.view.rowsChanged = nullptr;
    grid_.view.reset = nullptr;
}

void GridTableModel::syncShape() {
    const int rows = grid_.Rows() - 1;
    const int cols = grid_.Cols();
    if (cols != cols_) {
        resetAll();
        return;
    }
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

void GridTableModel::resetAll() {
    beginResetModel();
    rows_ = grid_.Rows() - 1;
    cols_ = grid_.Cols();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, std::max(cols_ - 1, 0));
}

void GridTableModel::selectionChanged() {
    if (rows_ > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

bool GridTableModel::isSelected(int row, int col) const {
    // std::minmax over temporaries would hand back dangling references.
    const int r1 = std::min(grid_.Row(), grid_.RowSel());
    const int r2 = std::max(grid_.Row(), grid_.RowSel());
    const int c1 = std::min(grid_.Col(), grid_.ColSel());
    const int c2 = std::max(grid_.Col(), grid_.ColSel());
    return row >= r1 && row <= r2 && col >= c1 && col <= c2 && col >= grid_.FixedCols();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = gridRow(index.row());
    const int col = index.column();
    const bool fixed = col < grid_.FixedCols();
    const QPalette palette = QApplication::palette();
    switch (role) {
    case Qt::DisplayRole:
        // The symbol column shows each code with its name; the cell keeps
        // the code alone.
        if (col == ColSymbol)
            return SymbolDisplayText(grid_.TextMatrix(row, col));
        return grid_.TextMatrix(row, col);
    case Qt::ToolTipRole: // one tooltip for the whole grid
        return grid_.ToolTipText().isEmpty() ? QVariant() : QVariant(grid_.ToolTipText());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(QtAlignment(grid_.ColAlignment(col)));
    case Qt::BackgroundRole:
        if (fixed)
            return palette.button();
        if (row == grid_.Row() && col == grid_.Col())
            return QBrush(palette.highlight().color().lighter(170));
        if (isSelected(row, col))
            return palette.highlight();
        return {};
    case Qt::ForegroundRole:
        if (!fixed && isSelected(row, col) && !(row == grid_.Row() && col == grid_.Col()))
            return palette.highlightedText();
        return {};
    default:
        return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return grid_.TextMatrix(0, section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(QtAlignment(grid_.ColAlignment(section)));
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace pinwright
