// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace pinwright {

// The file name of the mapcode list in the program folder.
inline constexpr char16_t kMapcodeListFileName[] = u"mapcode.txt";

// One point of the list as the grid holds it (WGS 84).
struct MapcodeListPoint {
    QString name;
    double lat = 0;
    double lon = 0;
};

// What the list holds in place of the mapcode of a point whose look-up failed.
inline constexpr char16_t kFailedLookUpMark[] = u"ERR";

// The mapcode of one point, nothing when its look-up failed.
using LookedUpMapcode = std::optional<QString>;

// The four lines of one point: its name; its mapcode (kFailedLookUpMark for
// a failed look-up); the coordinates in decimal degrees; the coordinates in
// degrees, minutes and seconds.
QStringList MapcodeEntryLines(const MapcodeListPoint& point, const LookedUpMapcode& code);

// Whether the list can be created or replaced at `path`; asked before any
// point is sent to the service.
Status CheckMapcodeListWritable(const QString& path);

// Writes the list of the points that were looked up, `codes[i]` for
// `points[i]`, Shift-JIS with CR LF, replacing the file; a failed write
// leaves the old file as it was.
Status WriteMapcodeEntries(const QString& path, const std::vector<MapcodeListPoint>& points,
                           const std::vector<LookedUpMapcode>& codes);

// Called before each look-up with the 1-based number of the point and the
// number of points.
using MapcodeProgress = std::function<void(int point, int count)>;

// The mapcode of a WGS 84 point; nothing when the look-up failed.
using MapcodeFetch = std::function<LookedUpMapcode(double lat, double lon)>;

// Looks up every point in order and writes the list, Shift-JIS with CR LF,
// replacing the file. Nothing is sent when the file cannot be created; a
// failed write leaves the old file as it was.
Status WriteMapcodeList(const QString& path, const std::vector<MapcodeListPoint>& points,
                        const MapcodeFetch& fetch, const MapcodeProgress& progress = {});

} // namespace pinwright
