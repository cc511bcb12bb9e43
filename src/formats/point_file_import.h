#pragma once

#include "base/result.h"
#include "formats/point.h"

#include <QDateTime>
#include <QString>

namespace pinwright {

// The files the import reads: a ".txt" file (any letter case) is a point
// list in the page-file format; every other file (".poi", ".dat", ".bin",
// none) is taken to be a RegisteredInfo.bin.
enum class PointFileKind { Text, RegisteredInfo };
PointFileKind PointFileKindOf(const QString& path);

struct PointFileImported {
    // For a RegisteredInfo.bin: every record was read (the home/office
    // notice is then due) and whether names were changed on the way in.
    bool complete = false;
    bool namesAltered = false;
    // For a RegisteredInfo.bin: the points read, that is its records less
    // the device's home and office entries.
    int devicePoints = 0;
    // The point list stopped early at this line (from 1) although lines
    // follow it; 0 when it was read to its end.
    int stoppedAtLine = 0;
};

// Whether loaded points take the place of the list's or are added to it.
enum class PointLoadMode { Replace, Append };

// Loads the points of a file into the list without asking or saving
// anything: Replace replaces the points, Append appends and skips points
// already in the list (PointsNotIn). The points of a RegisteredInfo.bin are
// dated `readAt`. Points loaded before a failure stay in the list.
Result<PointFileImported> ImportPointsFromFile(PointList& points, const QString& path,
                                               PointFileKind kind, PointLoadMode mode,
                                               const QDateTime& readAt);

} // namespace pinwright
