// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "formats/point.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pinwright {

// What the import of a RegisteredInfo.bin brought in.
struct RegisteredInfoImport {
    // Every record but the device's home and office entries, in file order,
    // as a page holds them: on WGS84 with six decimals, scale 6259, dated
    // the moment of the read, the name with commas as "，", control
    // characters as blanks and only characters Shift-JIS has.
    PointList points;
    // Every record was read. When reading failed part way the points read
    // before are kept and errorText says why.
    bool complete = false;
    QString errorText;
    // Some name was changed on its way in (see `points`).
    bool namesAltered = false;
    // The device's home and office entries that were left out, counted when
    // the read was complete.
    int deviceEntries = 0;
    // A file not laid out as the device lays it out, read as far as it goes.
    QStringList warnings;
};

// Reads the file at `path` with the reader of the table's RegisteredInfo.bin
// entry, whatever its name or content (the card's data file, a chosen .bin,
// .dat or .poi), keeping what was read when the reading fails part way. An
// error only when the file cannot be opened.
Result<RegisteredInfoImport> ImportRegisteredInfoFile(const QString& path, const QDateTime& readAt);

} // namespace pinwright
