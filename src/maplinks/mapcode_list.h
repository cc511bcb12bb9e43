#pragma once

#include "base/result.h"

#include <QString>
#include <QStringList>
#include <functional>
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

// The four lines of one point: its name; its mapcode; the coordinates in
// decimal degrees; the coordinates in degrees, minutes and seconds.
QStringList MapcodeEntryLines(const MapcodeListPoint& point, const QString& code);

// Whether the list can be created or replaced at `path`; asked before any
// point is sent to the service.
Status CheckMapcodeListWritable(const QString& path);

// Writes the list of points whose codes are known, `codes[i]` for
// `points[i]` ("ERR" for a failed look-up), Shift-JIS with CR LF, replacing
// the file; a failed write leaves the old file as it was.
Status WriteMapcodeEntries(const QString& path, const std::vector<MapcodeListPoint>& points,
                           const QStringList& codes);

// Called before each look-up with the 1-based number of the point and the
// number of points.
using MapcodeProgress = std::function<void(int point, int count)>;

// The mapcode of a WGS 84 point, or "ERR".
using MapcodeFetch = std::function<QString(double lat, double lon)>;

// Looks up every point in order and writes the list, Shift-JIS with CR LF,
// replacing the file. Nothing is sent when the file cannot be created; a
// failed write leaves the old file as it was.
Status WriteMapcodeList(const QString& path, const std::vector<MapcodeListPoint>& points,
                        const MapcodeFetch& fetch, const MapcodeProgress& progress = {});

} // namespace pinwright
