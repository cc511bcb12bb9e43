// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/row_operations.h"

#include "base/number_format.h"
#include "editor/model/point_record.h"

#include <algorithm>

namespace pinwright {

namespace {

// Counts data rows only; the header is allowed for separately where this is used.
constexpr int kRowsShownAfterAppend = 10;

// Both ends are inclusive and first <= last. The range may still contain header row 0, so callers
// either refuse it or clamp first to 1.
struct Selection {
    int first;
    int last;
};

Selection SelectedRows(const Grid& grid) {
    return {std::min(grid.Row(), grid.RowSel()), std::max(grid.Row(), grid.RowSel())};
}

// The list starts at column 1, so the text of column c is at index c - 1.
QStringList RowTexts(const Grid& grid, int row) {
    QStringList texts;
    for (int col = 1; col < grid.Cols(); ++col)
        texts << grid.TextMatrix(row, col);
    return texts;
}

void SetRowTexts(Grid& grid, int row, const QStringList& texts) {
    // value() gives an empty string past the end of the list, so a short list clears the remaining
    // cells instead of reading out of range.
    for (int col = 1; col < grid.Cols(); ++col)
        grid.setTextMatrix(row, col, texts.value(col - 1));
}

void CopyRowTexts(Grid& grid, int from, int to) {
    SetRowTexts(grid, to, RowTexts(grid, from));
}

// `current` may be either end of the range. The moves pass the upper end, so the current row is
// the top of the block afterwards even if it was the bottom before.
void SelectWholeRows(Grid& grid, int current, int other) {
    grid.setRow(current);
    grid.setCol(0);
    grid.setRowSel(other);
    grid.setColSel(grid.Cols() - 1);
}

void NumberNewRows(Grid& grid, int from) {
    // The header is row 0, so a data row's index is also its number.
    for (int row = from; row < grid.Rows(); ++row)
        grid.setTextMatrix(row, ColNo, QString::number(row));
}

// Rows first to last go; the rows below move up and the last rows are dropped.
void RemoveRows(Grid& grid, Selection rows) {
    // With 6 rows and rows 2 to 3 removed, the gap is 2: rows 4 and 5 are copied to 2 and 3, then
    // the count drops to 4.
    const int gap = rows.last - rows.first + 1;
    // Runs downwards so that each source row is read before a later pass overwrites it.
    for (int row = rows.first; row + gap < grid.Rows(); ++row)
        CopyRowTexts(grid, row + gap, row);
    grid.setRows(grid.Rows() - gap);
}

} // namespace

bool MoveSelectedRowsUp(Grid& grid) {
    const Selection rows = SelectedRows(grid);
    // Row 1 has only the header above it, which must not be swapped into the data.
    if (rows.first <= 1)
        return false;
    // Saved first because the loop overwrites this row. With rows 3 to 4 selected, row 2 is saved,
    // 3 goes to 2, 4 to 3, and the saved texts land in 4.
    const QStringList above = RowTexts(grid, rows.first - 1);
    for (int row = rows.first; row <= rows.last; ++row)
        CopyRowTexts(grid, row, row - 1);
    SetRowTexts(grid, rows.last, above);
    SelectWholeRows(grid, rows.first - 1, rows.last - 1);
    if (!grid.RowIsVisible(grid.Row()))
        grid.setTopRow(grid.TopRow() - 1);
    return true;
}

bool MoveSelectedRowsDown(Grid& grid) {
    const Selection rows = SelectedRows(grid);
    if (rows.first < 1 || rows.last >= grid.Rows() - 1)
        return false;
    const QStringList below = RowTexts(grid, rows.last + 1);
    // Goes from the bottom up, since each copy overwrites the row below; the other direction would
    // repeat the first row's texts through the block.
    for (int row = rows.last; row >= rows.first; --row)
        CopyRowTexts(grid, row, row + 1);
    SetRowTexts(grid, rows.first, below);
    SelectWholeRows(grid, rows.first + 1, rows.last + 1);
    if (!grid.RowIsVisible(grid.Row()))
        grid.setTopRow(grid.TopRow() + 1);
    return true;
}

bool DeleteSelectedRows(Grid& grid) {
    if (grid.Row() == 0)
        return false;
    Selection rows = SelectedRows(grid);
    // A selection stretched up to the header keeps row 0. The current row is a data row here, so
    // the range still holds at least one row.
    rows.first = std::max(rows.first, 1);
    RemoveRows(grid, rows);
    SelectWholeRows(grid, grid.Row(), grid.Row());
    grid.Refresh();
    return true;
}

void AppendBlankPoint(Grid& grid, const QDateTime& now, const QString& symbol) {
    // The old row count is the index of the new last row and also the number shown in its column
    // 0.
    const int row = grid.Rows();
    grid.setRows(row + 1);
    const QStringList cells = {QString::number(row),
                               QString(),
                               QStringLiteral("0"),
                               QStringLiteral("0"),
                               QString::number(kNewPointScale),
                               FormatDateTime(now),
                               symbol};
    for (int col = 0; col < cells.size() && col < grid.Cols(); ++col)
        grid.setTextMatrix(row, col, cells[col]);
    // With 11 points there are 12 rows, so the top row becomes 2 and rows 2 to 11 are the ten
    // shown. With 10 points or fewer the view is not moved.
    if (grid.Rows() > kRowsShownAfterAppend + 1)
        grid.setTopRow(grid.Rows() - kRowsShownAfterAppend);
}

bool CopySelectedRows(const Grid& grid, HeldRows& held) {
    if (grid.Row() < 1)
        return false;
    const Selection rows = SelectedRows(grid);
    // Cleared only after the header check, so a refused copy keeps the rows held earlier.
    held.clear();
    for (int row = std::max(rows.first, 1); row <= rows.last; ++row)
        held.push_back(RowTexts(grid, row));
    return true;
}

bool CutSelectedRows(Grid& grid, HeldRows& held) {
    if (!CopySelectedRows(grid, held))
        return false;
    // Copying leaves the grid and its selection alone, so this is the same range that was just
    // held.
    Selection rows = SelectedRows(grid);
    rows.first = std::max(rows.first, 1);
    RemoveRows(grid, rows);
    return true;
}

bool PasteRows(Grid& grid, const HeldRows& held) {
    if (held.empty())
        return false;
    const int count = static_cast<int>(held.size());
    const int oldRows = grid.Rows();
    // With no data row current, the old row count makes the move loop below empty and the held
    // rows land at the end.
    const int before = grid.Row() >= 1 ? grid.Row() : oldRows;
    grid.setRows(oldRows + count);
    // Only the added rows need numbers, because the shift below leaves column 0 alone.
    NumberNewRows(grid, oldRows);
    // Runs from the bottom so no row is overwritten before it has moved. Pasting 2 rows at row 2
    // of a 4-row grid copies 3 to 5 and 2 to 4, which frees rows 2 and 3.
    for (int row = grid.Rows() - 1; row >= before + count; --row)
        CopyRowTexts(grid, row - count, row);
    for (int i = 0; i < count; ++i)
        SetRowTexts(grid, before + i, held[static_cast<std::size_t>(i)]);
    return true;
}

} // namespace pinwright
