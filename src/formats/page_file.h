#pragma once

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

struct PageSaveResult {
    bool ok = false;
    // Some text could not be stored as it was (a comma, a line break, a
    // character without a Shift-JIS form); the points now hold exactly what
    // was written.
    bool cellsAdjusted = false;
    bool lostCharacters = false;
    QString errorText; // Japanese; empty when ok
};

// The bytes of the page file of the points. The points are first made
// storable; characters that Shift-JIS lacks are then written as "?" and
// the points take the text the file now holds. With no points the file is
// empty.
QByteArray PageFileBytes(PointList& points, PageSaveResult& result);

// Writes the points to the page file at path. The old file is replaced only
// once the new one is completely written.
PageSaveResult SavePageFile(PointList& points, const QString& path);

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

struct PageFileRead {
    bool ok = true; // false when the file exists but could not be read
    PointList points;
    int stoppedAtLine = 0;
    QString errorText; // Japanese; empty when ok
};

// Reads the page file at path. No file at path gives no points.
PageFileRead ReadPageFile(const QString& path);

} // namespace pinwright
