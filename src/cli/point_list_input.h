#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pinwright {

class Grid;

// Reading a point file into the grid through the editor's file import: a
// ".txt" file (any letter case) is a point list in the page-file format;
// every other file is taken for a RegisteredInfo.bin, whose points (without
// the device's home and office entries) are brought to WGS84, dated
// `readAt`, and loaded through a staging file of their own, so the editor's
// staging file in the program folder is left alone.
struct PointInput {
    bool ok = false;
    QString errorText; // when not ok
    // Things the user should know although the points were read.
    QStringList warnings;
};

// `mode` as for LoadPointFile: ReplaceRows, or AppendRows to add the points
// that are not on the grid yet.
PointInput ReadPointFile(Grid& grid, int mode, const QString& path, const QDateTime& readAt);

} // namespace pinwright
