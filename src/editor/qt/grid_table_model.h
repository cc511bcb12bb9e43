// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

namespace pinwright {

class Grid;

// Shows a Grid in a QTableView without copying it: row 0 of the grid is the
// table's header, its data rows are the table's rows, and the fixed column
// and the selection are drawn from the grid's state. The grid stays the one
// copy of the page; this adapter only relays its notifications.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(Grid& grid, QObject* parent = nullptr);
    ~GridTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid row of a table row and back.
    static int gridRow(int tableRow) { return tableRow + 1; }
    static int tableRow(int gridRow) { return gridRow - 1; }

    // Repaints the cells after the selection or the current cell changed.
    void selectionChanged();
    // Follows the grid's new row and column counts.
    void syncShape();
    void resetAll();

    // True for a cell (grid row and column) inside the grid's selection.
    bool isSelected(int row, int col) const;

private:
    Grid& grid_;
    int rows_ = 0; // table rows as the views know them
    int cols_ = 0;
};

} // namespace pinwright
