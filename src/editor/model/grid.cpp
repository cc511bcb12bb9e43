#include "editor/model/grid.h"

#include <algorithm>

namespace pinwright {

namespace {
constexpr int kDefaultColWidth = 1000;
}

Grid::Grid(int rows, int cols) {
    setCols(cols);
    setRows(rows);
}

void Grid::setRows(int rows) {
    rows = std::max(rows, 1);
    cells_.resize(static_cast<std::size_t>(rows), std::vector<QString>(cols_));
    if (row_ >= rows)
        row_ = rows - 1;
    if (rowSel_ >= rows)
        rowSel_ = rows - 1;
    if (topRow_ >= rows)
        topRow_ = std::max(1, rows - 1);
    notifyContents();
}

void Grid::setCols(int cols) {
    cols = std::max(cols, 1);
    cols_ = cols;
    for (auto& row : cells_)
        row.resize(static_cast<std::size_t>(cols));
    widths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    alignments_.resize(static_cast<std::size_t>(cols), Alignment::Left);
    if (col_ >= cols)
        col_ = cols - 1;
    if (colSel_ >= cols)
        colSel_ = cols - 1;
    notifyContents();
}

QString Grid::TextMatrix(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return {};
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
    notifyContents();
}

int Grid::clampRow(int row) const { return std::clamp(row, 0, Rows() - 1); }

void Grid::setRow(int row) {
    row_ = clampRow(row);
    if (onRowColChange)
        onRowColChange();
    notifySelection();
}

void Grid::setCol(int col) {
    col_ = std::clamp(col, 0, cols_ - 1);
    if (onRowColChange)
        onRowColChange();
    notifySelection();
}

void Grid::setTopRow(int row) {
    topRow_ = std::clamp(row, 1, std::max(1, Rows() - 1));
    if (onTopRowChanged)
        onTopRowChanged();
}

bool Grid::RowIsVisible(int row) const {
    if (row == 0)
        return true;
    return row >= topRow_ && row < topRow_ + visibleRows_;
}

int Grid::ColWidth(int col) const {
    if (col < 0 || col >= cols_)
        return 0;
    return widths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_)
        return;
    widths_[static_cast<std::size_t>(col)] = twips;
    if (onLayoutChanged)
        onLayoutChanged();
}

Grid::Alignment Grid::ColAlignment(int col) const {
    if (col < 0 || col >= cols_)
        return Alignment::Left;
    return alignments_[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, Alignment alignment) {
    if (col < 0 || col >= cols_)
        return;
    alignments_[static_cast<std::size_t>(col)] = alignment;
    if (onLayoutChanged)
        onLayoutChanged();
}

void Grid::setToolTipText(const QString& text) {
    toolTip_ = text;
    if (onLayoutChanged)
        onLayoutChanged();
}

void Grid::notifyContents() const {
    if (onContentsChanged)
        onContentsChanged();
}

void Grid::notifySelection() const {
    if (onSelectionChanged)
        onSelectionChanged();
}

} // namespace pinwright
