// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/pasted_lines_reading.h"

#include <QRegularExpression>

namespace pinwright {

// Splits pasted text into lines, has each read on its own and keeps line and reading together in
// order. The summaries are worked out afresh from those readings at every call, so they follow any
// change to the stored lines. Blank lines are dropped before reading and so never count as lines
// without a point.
QStringList PastedTextLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\n\\r\\x{2028}\\x{2029}]"));
    QStringList lines;
    for (const QString& line : text.split(lineBreak)) {
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

std::vector<GeoPoint> PastedLinesReading::points() const {
    std::vector<GeoPoint> found;
    for (const Line& line : lines) {
        if (const std::optional<GeoPoint> point = line.reading.point())
            found.push_back(*point);
    }
    return found;
}

// Uses the same test as points(), both values present, so this count and the number of points add
// up to the number of lines. A line with only a latitude counts here.
int PastedLinesReading::linesWithoutPoint() const {
    int count = 0;
    for (const Line& line : lines)
        count += line.reading.found() ? 0 : 1;
    return count;
}

// A half-read line adds nothing here either.
std::vector<GeoPoint> PastedLinesReading::allPoints() const {
    std::vector<GeoPoint> found;
    for (const Line& line : lines) {
        if (const std::optional<GeoPoint> point = line.reading.point())
            found.push_back(*point);
        else if (line.reading.kind == RecognitionKind::SeveralPoints)
            found.insert(found.end(), line.reading.points.begin(), line.reading.points.end());
    }
    return found;
}

PastedLinesReading ReadPastedLines(const QString& text, const QString& gooMapDomain) {
    PastedLinesReading read;
    for (const QString& line : PastedTextLines(text))
        read.lines.push_back({line, ReadPointFromText(line, gooMapDomain)});
    return read;
}

} // namespace pinwright
