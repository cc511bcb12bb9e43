// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/point_from_text.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pinwright {

// The lines of pasted text that hold something: split at every line break
// (LF, CR LF, CR and the Unicode line and paragraph separators), blank
// lines left out, in order. Text of one line gives that one line.
QStringList PastedTextLines(const QString& text);

// Pasted text read line by line, as the paste box reads it.
struct PastedLinesReading {
    struct Line {
        QString text;
        PointReading reading;
    };
    std::vector<Line> lines;

    // The points the lines give, one a line that gives one, in order.
    std::vector<GeoPoint> points() const;
    // Lines that gave no point (several points, a short link, nothing).
    int linesWithoutPoint() const;
    // Every point of the text: the lines' points and those of lines with
    // several points, in order.
    std::vector<GeoPoint> allPoints() const;
};

PastedLinesReading ReadPastedLines(const QString& text, const QString& gooMapDomain);

} // namespace pinwright
