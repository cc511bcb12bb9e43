// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "formats/point.h"

#include <QString>
#include <QStringList>

namespace pinwright {

// The page file format, which is also the plain-text point list: one line
// per point, "name,lat,lon,scale,date,symbol,0", Shift-JIS, LF. The format
// has no quoting; texts that it cannot hold are stored as StorableCellText
// makes them.

// The line of a point: its six texts, each made storable and followed by a
// comma, then "0".
QString PointLine(const Point& point);

// Brings the texts of a point in line with what the file can hold; true
// when some text changed.
bool MakePointStorable(Point& point);

// What saving did to the texts of the points. It is settled before the file
// is written, so it holds whether or not the write then succeeds.
struct PageTextChanges {
    // Some text could not be stored as it was (a comma, a line break, a
    // character without a Shift-JIS form); the points now hold exactly what
    // was written.
    bool cellsAdjusted = false;
    bool lostCharacters = false;
};

// The bytes of the page file of the points. The points are first made
// storable; characters that Shift-JIS lacks are then written as "?" and
// the points take the text the file now holds. With no points the file is
// empty.
QByteArray PageFileBytes(PointList& points, PageTextChanges& changes);

// Writes the points to the page file at path. The old file is replaced only
// once the new one is completely written. When given, `changes` tells what
// the save did to the texts, failed or not.
Status SavePageFile(PointList& points, const QString& path, PageTextChanges* changes = nullptr);

// The points of the lines of a page file. Reading stops at the first line
// with fewer than six fields, as the format defines; when lines follow it,
// `stoppedAtLine` is its number (from 1), otherwise 0. A point takes the
// first six fields unchanged.
struct PageLinesRead {
    PointList points;
    int stoppedAtLine = 0;
};
PageLinesRead PointsOfPageLines(const QStringList& lines);

// The warning for a point list whose reading stopped at a line early.
QString PageStopWarning(const QString& fileName, int line);

// Reads the page file at path. No file at path gives no points; a file that
// exists but cannot be read is an error.
Result<PageLinesRead> ReadPageFile(const QString& path);

} // namespace pinwright
