// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point.h"
#include "formats/registered_info.h"

#include <QByteArray>
#include <QString>

namespace pinwright {

// Between the editor's point rows (WGS84, texts) and the device's records
// (Tokyo datum, numbers).

// The device's own home and office entries: "自宅" and "会社", exactly.
// They are never imported, and a point of the editor never goes to the
// device under one of these names.
bool IsReservedDeviceName(const QString& name);

// The record of one point row, as BuildRegisteredInfo stores it:
// - the name, with control characters made blanks and "(PC)" appended to
//   "自宅" and "会社";
// - the leading numbers of the latitude and longitude texts (0 when there is
//   none), moved from WGS84 to the Tokyo datum;
// - the leading number of the symbol text; a symbol that a byte cannot hold
//   (below 0, above 255, not finite) is stored as 0, like an empty cell, and
//   a fraction loses its decimals.
RegisteredRecord RegisteredRecordFromRow(const QString& name, const QString& latitude,
                                         const QString& longitude, const QString& symbol);

// BuildRegisteredInfoImage: the file image of the points, every point included.
QByteArray BuildRegisteredInfoImage(const PointList& points);

// The staging text of a device name: a comma would split the page-file line
// and a line break would end it, so commas become "，" and CR, LF and every
// other control character a blank.
QString PageNameOfDeviceName(const QString& deviceName);

// The page-file line of one record read from a device (without its LF):
// name, latitude and longitude on WGS84 with six decimals, scale 6259, the
// moment of the read (as FormatDateTime writes it, formatted once for all
// records), the symbol in decimal and "0".
QString PageLineOfRecord(const RegisteredRecord& record, const QString& readAtText);

} // namespace pinwright
