// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history/page_snapshot.h"

#include "editor/model/point_record.h"

#include <algorithm>

namespace pinwright {

int PageSnapshot::dataRows() const {
    if (!cells || columns <= 0)
        return 0;
    return static_cast<int>(cells->size()) / columns;
}

bool PageSnapshot::sameContent(const PageSnapshot& other) const {
    if (caption != other.caption || columns != other.columns)
        return false;
    if (cells == other.cells)
        return true;
    if (!cells || !other.cells)
        return dataRows() == 0 && other.dataRows() == 0;
    return *cells == *other.cells;
}

std::size_t PageSnapshot::approximateBytes() const {
    std::size_t bytes = sizeof(PageSnapshot);
    if (!cells)
        return bytes;
    bytes += cells->capacity() * sizeof(QString);
    for (const QString& text : *cells)
        bytes += static_cast<std::size_t>(text.size()) * sizeof(QChar);
    return bytes;
}

PageSnapshot TakePageSnapshot(const Grid& grid, const QString& caption, bool fileExists) {
    PageSnapshot snapshot;
    snapshot.columns = grid.Cols() - 1;
    auto cells = std::make_shared<std::vector<QString>>();
    cells->reserve(static_cast<std::size_t>(grid.Rows() - 1) *
                   static_cast<std::size_t>(std::max(snapshot.columns, 0)));
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 1; col < grid.Cols(); ++col)
            cells->push_back(grid.TextMatrix(row, col));
    snapshot.cells = std::move(cells);
    snapshot.row = grid.Row();
    snapshot.col = grid.Col();
    snapshot.rowSel = grid.RowSel();
    snapshot.colSel = grid.ColSel();
    snapshot.topRow = grid.TopRow();
    snapshot.caption = caption;
    snapshot.fileExists = fileExists;
    return snapshot;
}

void RestorePageRows(Grid& grid, const PageSnapshot& snapshot) {
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    grid.setRows(1);
    const int rows = snapshot.dataRows();
    std::vector<QString> texts(static_cast<std::size_t>(snapshot.columns) + 1);
    for (int row = 0; row < rows; ++row) {
        texts[0] = QString::number(row + 1);
        const std::size_t first = static_cast<std::size_t>(row) * snapshot.columns;
        for (int col = 0; col < snapshot.columns; ++col)
            texts[static_cast<std::size_t>(col) + 1] =
                (*snapshot.cells)[first + static_cast<std::size_t>(col)];
        grid.appendRow(texts);
    }
    grid.setRow(snapshot.row);
    grid.setCol(snapshot.col);
    grid.setRowSel(snapshot.rowSel);
    grid.setColSel(snapshot.colSel);
    grid.setTopRow(snapshot.topRow);
    grid.setRedraw(redraw);
}

} // namespace pinwright
