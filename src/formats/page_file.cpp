// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/page_file.h"

#include "base/file_exists.h"
#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "formats/storable_text.h"

#include <array>

namespace pinwright {

namespace {

constexpr int kMinimumFields = 6;

// The six stored texts of a point, in file order.
std::array<QString*, 6> StoredTexts(Point& point) {
    return {&point.name,  &point.latitude, &point.longitude,
            &point.scale, &point.date,     &point.symbol};
}

// Appends the line of a point whose texts are storable: each followed by a
// comma, then "0".
void AppendStoredLine(QString& text, const Point& point) {
    for (const QString* field : {&point.name, &point.latitude, &point.longitude, &point.scale,
                                 &point.date, &point.symbol}) {
        text += *field;
        text += u',';
    }
    text += u'0';
}

bool HasTextAfter(const QStringList& lines, qsizetype index) {
    for (qsizetype i = index + 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            return true;
    return false;
}

} // namespace

bool MakePointStorable(Point& point) {
    bool changed = false;
    for (QString* text : StoredTexts(point)) {
        if (IsStorableAsItIs(*text))
            continue;
        QString storable = StorableCellText(*text);
        if (storable != *text) {
            *text = std::move(storable);
            changed = true;
        }
    }
    return changed;
}

QString PointLine(const Point& point) {
    Point storable = point;
    MakePointStorable(storable);
    QString line;
    AppendStoredLine(line, storable);
    return line;
}

QByteArray PageFileBytes(PointList& points, PageTextChanges& changes) {
    for (Point& point : points)
        if (MakePointStorable(point))
            changes.cellsAdjusted = true;

    QString text;
    for (const Point& point : points) {
        AppendStoredLine(text, point);
        text += u'\n';
    }
    EncodedText encoded = EncodeShiftJis(text);
    if (encoded.lostCharacters)
        changes.lostCharacters = true;
    if (encoded.lostCharacters || DecodeShiftJis(encoded.bytes) != text) {
        // Some character was lost or swapped for its Windows twin: each point
        // gets the text that the file now holds for it.
        for (Point& point : points)
            for (QString* field : StoredTexts(point)) {
                const QString stored = DecodeShiftJis(EncodeShiftJis(*field).bytes);
                if (stored != *field)
                    *field = stored;
            }
        changes.cellsAdjusted = true;
    }
    return std::move(encoded.bytes);
}

Status SavePageFile(PointList& points, const QString& path, PageTextChanges* changes) {
    PageTextChanges made;
    const QByteArray bytes = PageFileBytes(points, made);
    if (changes)
        *changes = made;
    return WriteFileSafely(path, bytes);
}

PageLinesRead PointsOfPageLines(const QStringList& lines) {
    PageLinesRead read;
    read.points.reserve(static_cast<std::size_t>(lines.size()));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QStringList fields = lines[index].split(u',');
        if (fields.size() < kMinimumFields) {
            if (HasTextAfter(lines, index))
                read.stoppedAtLine = static_cast<int>(index + 1);
            break;
        }
        Point point;
        point.name = fields[0];
        point.latitude = fields[1];
        point.longitude = fields[2];
        point.scale = fields[3];
        point.date = fields[4];
        point.symbol = fields[5];
        read.points.push_back(std::move(point));
    }
    return read;
}

QString PageStopWarning(const QString& fileName, int line) {
    return QStringLiteral("%1 の %2 行目は項目が 6 つに足りないため、そこで読み込みを止めました。"
                          "それより後の行は読んでいません")
        .arg(fileName)
        .arg(line);
}

Result<PageLinesRead> ReadPageFile(const QString& path) {
    if (!FileExists(path))
        return PageLinesRead();
    const Result<QStringList> read = ReadShiftJisLines(path, LineRule::LfOnly);
    if (!read)
        return Result<PageLinesRead>::failure(read.errorText());
    return PointsOfPageLines(read.value());
}

} // namespace pinwright
