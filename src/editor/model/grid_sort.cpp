// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/grid_sort.h"

#include "base/date_text.h"
#include "editor/model/point_record.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace pinwright {

namespace {

// Any year will do: it only fills in dates written without one, the same
// for every row.
constexpr int kSortYear = 2000;

// Infinities and NaN count as no value. A NaN compares false with everything and would break the
// consistent ordering that the sort requires.
std::optional<double> NumberOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> MomentOf(const QString& text) {
    const std::optional<QDateTime> moment = ReadDateTimeText(text, kSortYear);
    if (!moment)
        return std::nullopt;
    return static_cast<double>(moment->toMSecsSinceEpoch());
}

// Orders rows by one value each; rows without a value go last.
template <typename Value>
void SortByValue(std::vector<int>& order, const std::vector<std::optional<Value>>& values,
                 bool ascending, auto less) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto& va = values[static_cast<std::size_t>(a)];
        const auto& vb = values[static_cast<std::size_t>(b)];
        // Decided before the direction is looked at, so missing values end up last both ways. Two
        // missing values compare as equal and keep their order.
        if (!va || !vb)
            return va.has_value() && !vb.has_value();
        // Descending swaps the operands instead of negating the result. Negation would put each of
        // two equal values before the other, which is no valid ordering and would lose stability.
        return ascending ? less(*va, *vb) : less(*vb, *va);
    });
}

} // namespace

bool IsSortableColumn(int col) {
    return col >= ColName && col < PointColumnCount;
}

void SortGridRows(Grid& grid, int col, bool ascending) {
    if (!IsSortableColumn(col) || col >= grid.Cols())
        return;
    const int dataRows = grid.Rows() - 1;
    if (dataRows < 1)
        return;

    // Holds zero-based data rows: entry i stands for grid row i + 1. Only these indices are
    // sorted; the grid is untouched until the new order is known.
    std::vector<int> order(static_cast<std::size_t>(dataRows));
    std::iota(order.begin(), order.end(), 0);
    if (col == ColName) {
        QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
        collator.setNumericMode(true); // "駅2" before "駅10"
        // Each key is built once per row, so the many comparisons need not collate the texts
        // again.
        std::vector<std::optional<QCollatorSortKey>> keys;
        keys.reserve(order.size());
        for (int row = 1; row <= dataRows; ++row) {
            const QString text = grid.TextMatrix(row, col);
            // A name of blanks only counts as empty, but other names keep their outer blanks in
            // the key.
            keys.push_back(text.trimmed().isEmpty()
                               ? std::nullopt
                               : std::optional<QCollatorSortKey>(collator.sortKey(text)));
        }
        SortByValue(
            order, keys, ascending,
            [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    } else {
        std::vector<std::optional<double>> values;
        values.reserve(order.size());
        for (int row = 1; row <= dataRows; ++row) {
            const QString text = grid.TextMatrix(row, col);
            values.push_back(col == ColDate ? MomentOf(text) : NumberOf(text));
        }
        SortByValue(order, values, ascending, std::less<double>());
    }

    // The rows' texts in their new order; column 0 is numbered anew.
    std::vector<std::vector<QString>> rows;
    // All texts are copied out first, because writing straight into the grid would overwrite rows
    // still to be read.
    rows.reserve(order.size());
    for (const int from : order) {
        std::vector<QString> texts;
        for (int c = 1; c < grid.Cols(); ++c)
            texts.push_back(grid.TextMatrix(from + 1, c));
        rows.push_back(std::move(texts));
    }
    int currentRow = grid.Row();
    // With order {2, 0, 1} and current row 3, entry 0 matches and the current row becomes 1. A
    // current cell in the header matches nothing and stays at row 0.
    for (std::size_t to = 0; to < order.size(); ++to)
        if (order[to] + 1 == grid.Row()) {
            currentRow = static_cast<int>(to) + 1;
            break;
        }
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    for (int row = 1; row <= dataRows; ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const std::vector<QString>& texts = rows[static_cast<std::size_t>(row - 1)];
        for (int c = 1; c < grid.Cols(); ++c)
            grid.setTextMatrix(row, c, texts[static_cast<std::size_t>(c - 1)]);
    }
    // Comes after the texts are written, so an onRowColChange handler reads the sorted rows. It
    // also collapses the selection when the row number stays the same.
    grid.setRow(currentRow);
    grid.setRedraw(redraw);
}

} // namespace pinwright
