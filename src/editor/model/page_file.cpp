#include "editor/model/page_file.h"

#include "base/file_exists.h"
#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "editor/model/cell_text.h"
#include "editor/model/point_record.h"

#include <QHash>
#include <QSet>

namespace pinwright {

namespace {

constexpr int kMinimumFields = 6;

// Name, latitude and longitude text: what makes two points the same.
struct PointKey {
    QString name;
    QString latitude;
    QString longitude;
    bool operator==(const PointKey&) const = default;
};

size_t qHash(const PointKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.name, key.latitude, key.longitude);
}

// The points already on the page, so that appending a long file asks each
// line in constant time instead of scanning every row.
QSet<PointKey> PointKeysOf(const Grid& grid) {
    QSet<PointKey> keys;
    keys.reserve(grid.Rows());
    for (int row = 1; row < grid.Rows(); ++row)
        keys.insert({grid.TextMatrix(row, ColName), grid.TextMatrix(row, ColLatitude),
                     grid.TextMatrix(row, ColLongitude)});
    return keys;
}

// Brings the cells of the data rows in line with what the file can hold;
// true when some cell changed.
bool MakeCellsStorable(Grid& grid) {
    bool changed = false;
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = ColName; col <= ColSymbol; ++col) {
            const QString text = grid.TextMatrix(row, col);
            const QString storable = StorableCellText(text);
            if (storable != text) {
                grid.setTextMatrix(row, col, storable);
                changed = true;
            }
        }
    return changed;
}

// After encoding changed some character (lost, or swapped for its Windows
// twin): each cell gets the text that the file now holds for it.
void TakeEncodedCells(Grid& grid) {
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = ColName; col <= ColSymbol; ++col) {
            const QString text = grid.TextMatrix(row, col);
            const QString stored = DecodeShiftJis(EncodeShiftJis(text).bytes);
            if (stored != text)
                grid.setTextMatrix(row, col, stored);
        }
}

// Appends the line of a data row: each cell as `cellText` gives it, followed
// by a comma, then "0".
template <typename CellText>
void AppendPointLine(QString& text, const Grid& grid, int row, CellText cellText) {
    for (int col = ColName; col <= ColSymbol; ++col) {
        text += cellText(grid.TextMatrix(row, col));
        text += u',';
    }
    text += u'0';
}

} // namespace

QString PointLine(const Grid& grid, int row) {
    QString line;
    AppendPointLine(line, grid, row, StorableCellText);
    return line;
}

PageSaveResult SavePageFile(Grid& grid, const QString& path) {
    PageSaveResult result;
    result.cellsAdjusted = MakeCellsStorable(grid);

    // The cells are storable now: each goes into its line as it is.
    QString text;
    for (int row = 1; row < grid.Rows(); ++row) {
        AppendPointLine(text, grid, row, [](const QString& cell) { return cell; });
        text += u'\n';
    }
    const EncodedText encoded = EncodeShiftJis(text);
    if (encoded.lostCharacters)
        result.lostCharacters = true;
    if (DecodeShiftJis(encoded.bytes) != text) {
        TakeEncodedCells(grid);
        result.cellsAdjusted = true;
    }
    const FileWriteResult written = WriteFileSafely(path, encoded.bytes);
    result.ok = written.ok;
    result.errorText = written.errorText;
    return result;
}

PointFileReadResult LoadPointFile(Grid& grid, int mode, const QString& path) {
    if (!FileExists(path))
        return {};
    const TextReadResult read = ReadShiftJisLines(path, LineRule::LfOnly);
    if (!read.ok)
        return {false, read.errorText};

    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    if (mode == ReplaceRows)
        grid.setRows(1);
    const bool append = mode != ReplaceRows;
    QSet<PointKey> onPage;
    if (append)
        onPage = PointKeysOf(grid);

    std::vector<QString> cells(static_cast<std::size_t>(PointColumnCount));
    for (const QString& line : read.lines) {
        const QStringList fields = line.split(u',');
        if (fields.size() < kMinimumFields)
            break;
        if (append) {
            PointKey key{fields[0], fields[1], fields[2]};
            if (onPage.contains(key))
                continue;
            onPage.insert(std::move(key));
        }
        cells[ColNo] = QString::number(grid.Rows());
        for (int col = ColName; col <= ColSymbol; ++col)
            cells[static_cast<std::size_t>(col)] = fields[col - 1];
        grid.appendRow(cells);
    }
    grid.setRedraw(redraw);
    return {};
}

bool IsDuplicatePoint(const Grid& grid, const QStringList& fields) {
    if (fields.size() < 3)
        return false;
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, ColName) == fields[0] &&
            grid.TextMatrix(row, ColLatitude) == fields[1] &&
            grid.TextMatrix(row, ColLongitude) == fields[2])
            return true;
    return false;
}

} // namespace pinwright
