// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/grid.h"

#include <algorithm>

namespace pinwright {

namespace {
// Keeps a table of texts with its current cell, selection, scroll position and column layout, and
// tells a view about changes through optional hooks. Setters bring rows and columns into range
// before storing them, while access to a cell or column that does not exist reads as a default or
// is ignored. Changes of the current cell go through moveCurrentCell, which raises the presenter's
// event. The redraw flag holds back the hooks for cell texts, row and column counts and the fixed
// column; selection, scrolling and the other layout hooks fire regardless.
constexpr int kDefaultColWidth = 1000;
}

Grid::Grid(int rows, int cols) {
    // The header row must exist first: clampRow needs at least one row for a valid range. Columns
    // come before rows so that setRows creates its rows at the final width.
    cells_.resize(1);
    setCols(cols);
    setRows(rows);
}

void Grid::setRows(int rows) {
    rows = std::max(rows, 1);
    if (rows == Rows())
        return;
    // The fill value applies to added rows only; rows that stay keep their texts.
    cells_.resize(static_cast<std::size_t>(rows), std::vector<QString>(cols_));
    clampPositions();
    if (redraw_)
        call(view.rowsChanged);
}

void Grid::setCols(int cols) {
    cols = std::max(cols, 1);
    cols_ = cols;
    for (auto& row : cells_)
        row.resize(static_cast<std::size_t>(cols));
    widths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    alignments_.resize(static_cast<std::size_t>(cols), Alignment::Left);
    // At least one column stays outside the fixed part, so a one-column grid has no fixed column.
    fixedCols_ = std::min(fixedCols_, cols_ - 1);
    clampPositions();
    if (redraw_)
        call(view.rowsChanged);
}

void Grid::setFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, std::min(1, cols_ - 1));
    if (redraw_)
        call(view.layoutChanged);
}

void Grid::clampPositions() {
    rowSel_ = clampRow(rowSel_);
    colSel_ = clampCol(colSel_);
    // With 21 rows and 10 visible, the last top row is 11, showing rows 11 to 20. The inner max
    // keeps the range valid when all rows fit.
    topRow_ = std::clamp(topRow_, 1, std::max(1, Rows() - visibleRows_));
    // Dropping the current row or column moves the current cell, which the
    // presenter hears about like any other move.
    moveCurrentCell(clampRow(row_), clampCol(col_));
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
    if (redraw_ && view.cellChanged)
        view.cellChanged(row, col);
}

// Texts beyond the last column are dropped and missing ones stay empty. Positions need no clamping
// here, since a longer grid leaves them in range.
void Grid::appendRow(const std::vector<QString>& texts) {
    std::vector<QString> row(static_cast<std::size_t>(cols_));
    std::copy_n(texts.begin(), std::min(texts.size(), row.size()), row.begin());
    cells_.push_back(std::move(row));
    if (redraw_)
        call(view.rowsChanged);
}

int Grid::clampRow(int row) const {
    return std::clamp(row, 0, Rows() - 1);
}
int Grid::clampCol(int col) const {
    return std::clamp(col, 0, cols_ - 1);
}

void Grid::moveCurrentCell(int row, int col) {
    // Compared before the assignment, and the event comes after it, so the handler already reads
    // the new position.
    const bool moved = row != row_ || col != col_;
    row_ = row;
    col_ = col;
    if (moved && onRowColChange)
        onRowColChange();
}

void Grid::setRow(int row) {
    row = clampRow(row);
    // The selection collapses before the move, so an onRowColChange handler sees it in its final
    // state. The view is told even if the row stays the same, because a wider selection may have
    // shrunk.
    rowSel_ = row;
    colSel_ = col_;
    moveCurrentCell(row, col_);
    call(view.selectionChanged);
}

void Grid::setCol(int col) {
    col = clampCol(col);
    rowSel_ = row_;
    colSel_ = col;
    moveCurrentCell(row_, col);
    call(view.selectionChanged);
}

void Grid::setRowSel(int row) {
    rowSel_ = clampRow(row);
    call(view.selectionChanged);
}

void Grid::setColSel(int col) {
    colSel_ = clampCol(col);
    call(view.selectionChanged);
}

void Grid::userSelect(int row, int col, int rowSel, int colSel) {
    row = clampRow(row);
    rowSel = clampRow(rowSel);
    col = clampCol(col);
    colSel = clampCol(colSel);
    // With seven columns and one fixed, a click in column 0 gives current column 1 and selection
    // column 6. The rows stay as passed, so a drag over several row numbers selects them all.
    if (col < fixedCols_) {
        // A click on the row numbers selects the whole rows.
        col = std::min(fixedCols_, cols_ - 1);
        colSel = cols_ - 1;
    }
    rowSel_ = rowSel;
    colSel_ = colSel;
    moveCurrentCell(row, col);
    call(view.selectionChanged);
}

void Grid::setTopRow(int row) {
    const int top = std::clamp(row, 1, std::max(1, Rows() - visibleRows_));
    if (top == topRow_)
        return;
    topRow_ = top;
    call(view.topRowChanged);
}

bool Grid::ScrollGridRows(int notches) {
    if (!wheelScrolling_ || notches == 0 || Rows() - 1 <= visibleRows_)
        return false;
    const int before = topRow_;
    setTopRow(topRow_ + (notches > 0 ? -1 : 1));
    // False at either end, where setTopRow clamps back to the same row.
    return topRow_ != before;
}

void Grid::setVisibleRowCount(int count) {
    visibleRows_ = std::max(count, 1);
    topRow_ = std::clamp(topRow_, 1, std::max(1, Rows() - visibleRows_));
}

bool Grid::RowIsVisible(int row) const {
    if (row < 0 || row >= Rows())
        return false;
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
    widths_[static_cast<std::size_t>(col)] = std::max(twips, 0);
    call(view.layoutChanged);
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
    call(view.layoutChanged);
}

void Grid::setRowHeight(int twips) {
    rowHeight_ = std::max(twips, 1);
    call(view.layoutChanged);
}

void Grid::setWidth(int twips) {
    width_ = std::max(twips, 0);
    call(view.layoutChanged);
}

void Grid::setPosition(int left, int top) {
    left_ = left;
    top_ = top;
}

int Grid::CellLeft() const {
    int left = 0;
    for (int c = 0; c < col_; ++c)
        left += ColWidth(c);
    return left;
}

int Grid::CellTop() const {
    if (row_ == 0)
        return 0;
    // The 1 stands for the header row. With height 300, top row 5 and current row 7 this gives
    // 900; row 3, scrolled out above, gives -300.
    return rowHeight_ * (1 + row_ - topRow_);
}

void Grid::setToolTipText(const QString& text) {
    toolTip_ = text;
    call(view.toolTipChanged);
}

void Grid::setRedraw(bool on) {
    // Callers save the flag, switch it off and restore it. If it was already off, their restore
    // ends here and the outer caller's restore does the single reset.
    if (on == redraw_)
        return;
    redraw_ = on;
    if (redraw_)
        call(view.reset);
}

void Grid::Refresh() {
    if (redraw_)
        call(view.reset);
}

void Grid::SetFocus() {
    call(view.focusRequested);
}

void Grid::raiseDblClick() {
    if (onDblClick)
        onDblClick();
}

void Grid::raiseKeyPress(int keyAscii) {
    if (onKeyPress)
        onKeyPress(keyAscii);
}

void Grid::raiseMouseUp(int button) {
    if (onMouseUp)
        onMouseUp(button);
}

bool Grid::raiseKeyDown(int keyCode, int shift) {
    // Without a handler the key counts as unused.
    return onKeyDown && onKeyDown(keyCode, shift);
}

void Grid::raiseHeaderClick(int col) {
    if (onHeaderClick)
        onHeaderClick(col);
}

} // namespace pinwright
