// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace pinwright {

// One point of interest, as the formats read and write it and as a page
// keeps it. Every field is text exactly as a page-file line holds it, so that
// a page read and written again keeps its bytes; the coordinates are WGS84
// decimal degrees (the page files write six decimals). A point knows nothing
// of grids, rows or screens.
struct Point {
    QString name;
    QString latitude;
    QString longitude;
    QString scale;       // the device's hidden map scale; new points get kNewPointScale
    QString date;        // "yyyy/mm/dd hh:nn:ss" as FormatDateTime writes it
    QString symbol;      // the device's map symbol code in decimal
    QString description; // free text some formats carry; page files do not store it

    bool operator==(const Point&) const = default;
};

using PointList = std::vector<Point>;

// Scale given to every new point.
inline constexpr int kNewPointScale = 6259;

// The numeric values of a point's texts, read as every cell is read: the
// leading decimal number, 0 when there is none.
double LatitudeOf(const Point& point);
double LongitudeOf(const Point& point);
int SymbolOf(const Point& point);

// A new point at WGS84 latitude/longitude: coordinates with six decimals,
// scale 6259, the date as FormatDateTime writes `date`, the symbol in decimal.
Point MakePoint(const QString& name, double latitude, double longitude, const QDateTime& date,
                int symbol);

// Moves the point's coordinates from the Tokyo datum to WGS84, written with
// six decimals; for readers given ReadOptions::tokyoDatum.
void ShiftTokyoToWgs84(Point& point);

} // namespace pinwright
