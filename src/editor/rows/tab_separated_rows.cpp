// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/tab_separated_rows.h"

#include "base/date_text.h"
#include "base/number_format.h"
#include "editor/model/point_record.h"
#include "editor/rows/cell_rules.h"
#include "formats/storable_text.h"

namespace pinwright {

namespace {

// Fields of a held row (grid columns 1 to 6 from index 0).
constexpr int kName = ColName - 1;
constexpr int kLatitude = ColLatitude - 1;
constexpr int kLongitude = ColLongitude - 1;
constexpr int kDate = ColDate - 1;
constexpr int kSymbol = ColSymbol - 1;
constexpr int kHeldFields = PointColumnCount - 1;

QString QuotedField(const QString& field) {
    if (!field.contains(u'\t') && !field.contains(u'\n') && !field.contains(u'\r') &&
        !field.contains(u'"'))
        return field;
    // Works on a copy because replace() changes the string in place. The field a"b becomes "a""b".
    return u'"' + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The lines of the text split into fields; a quoted field may hold tabs,
// line ends and doubled quotes.
std::vector<QStringList> Records(const QString& text) {
    std::vector<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    // True only until the field gets its first character or opening quote. A quote further in is
    // ordinary text, so 5"x is read unchanged.
    bool fieldStart = true;
    auto endField = [&] {
        fields << field;
        field.clear();
        fieldStart = true;
    };
    auto endRecord = [&] {
        // The last field of a line has no tab after it, so it is closed here before the record is
        // stored.
        endField();
        records.push_back(fields);
        fields.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                // Two quotes inside a quoted field stand for one; the second is skipped so that it
                // does not end the field.
                field += c;
                ++i;
            } else {
                // Only the quoting ends here, not the field: text up to the next tab or line end
                // is still appended.
                quoted = false;
            }
            continue;
        }
        if (c == u'"' && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else if (c == u'\t') {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one line end; without the skip, each such line would be followed by
            // an empty record.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRecord();
        } else {
            field += c;
            fieldStart = false;
        }
    }
    // Stores a last line that has no line end. After a closing LF both are empty, so no extra
    // record appears.
    if (!field.isEmpty() || !fields.isEmpty())
        endRecord();
    return records;
}

} // namespace

QString TabSeparatedRows(const HeldRows& rows) {
    QString text;
    for (const QStringList& row : rows) {
        // The scale is not written, so rows read back from this text get the new-point scale
        // instead of their own.
        const QStringList fields = {row.value(kName), row.value(kLatitude), row.value(kLongitude),
                                    row.value(kDate), row.value(kSymbol)};
        QStringList quoted;
        for (const QString& field : fields)
            quoted << QuotedField(field);
        text += quoted.join(u'\t') + u'\n';
    }
    return text;
}

HeldRows RowsFromTabSeparatedText(const QString& text, const QDateTime& now,
                                  const QString& defaultSymbol) {
    HeldRows rows;
    for (const QStringList& fields : Records(text)) {
        // A blank line arrives as a record with one empty field and is dropped here too. The check
        // also makes the direct indexes 0 to 2 below valid.
        if (fields.size() < 3)
            continue;
        const Result<QString> latitude = CheckedLatitudeText(fields[1].trimmed());
        const Result<QString> longitude = CheckedLongitudeText(fields[2].trimmed());
        if (!latitude || !longitude)
            continue;
        const std::optional<QDateTime> date = ReadDateTimeText(fields.value(3), now.date().year());
        // Unlike a bad coordinate, a bad symbol or date does not drop the line; each falls back to
        // its default below.
        const Result<QString> symbol = CheckedSymbolText(fields.value(4).trimmed(), defaultSymbol);
        QStringList row;
        // All fields must exist before they are assigned by index.
        for (int i = 0; i < kHeldFields; ++i)
            row << QString();
        row[kName] = StorableCellText(fields[0]);
        // Stores the text returned by the check rather than the raw field.
        row[kLatitude] = latitude.value();
        row[kLongitude] = longitude.value();
        row[ColScale - 1] = QString::number(kNewPointScale);
        row[kDate] = FormatDateTime(date ? *date : now);
        row[kSymbol] = symbol ? symbol.value() : defaultSymbol;
        rows.push_back(row);
    }
    return rows;
}

} // namespace pinwright
