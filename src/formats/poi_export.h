// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "formats/poi_template.h"
#include "formats/point.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pinwright {

// Reads "ストラーダpoiテンプレート.txt" from the program folder: its sections,
// or why there are none (no file, unreadable, not in the layout).
Result<PoiTemplate> LoadPoiTemplate(const QString& programFolder);

// Reads a template file in the same layout from any path.
Result<PoiTemplate> LoadPoiTemplateFile(const QString& path);

// The record of one point row: the name as it is, and the latitude and
// longitude (leading numbers, 0 when there is none) moved from WGS84 to the
// Tokyo datum and written as degrees, minutes and seconds separated by ",".
// The latitude and longitude of a record in degrees: the leading numbers
// of the texts (0 when there is none) moved from WGS84 to the Tokyo datum.
struct PoiDegrees {
    double latitude = 0.0;
    double longitude = 0.0;
};
PoiDegrees PoiDegreesOfRow(const QString& latitude, const QString& longitude);

// The latitude and longitude texts of a record, as PoiRecordOfRow fills them in.
struct PoiCoordinateTexts {
    QString latitude;
    QString longitude;
};
PoiCoordinateTexts PoiCoordinatesOfRow(const QString& latitude, const QString& longitude);

QString PoiRecordOfRow(const PoiTemplate& sections, const QString& name, const QString& latitude,
                       const QString& longitude);

// The pieces of the .poi file, each to be followed by CR LF: the header, one
// record per point, the footer.
QStringList PoiFilePieces(const PoiTemplate& sections, const PointList& points);

} // namespace pinwright
