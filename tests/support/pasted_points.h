// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "coords/datum.h"
#include "maplinks/geo_point.h"

#include <QString>

namespace pinwright::testing {

// The goo map domain of the default settings.
inline const QString kGoo = QStringLiteral("map.goo.ne.jp");

// A pair given on the Tokyo datum, brought to WGS 84.
inline GeoPoint fromTokyo(double lat, double lon) {
    TransformDatum(lat, lon, QStringLiteral("JP"), QStringLiteral("MtoB"));
    return {lat, lon};
}

// Degrees from degrees, minutes and seconds.
inline double dms(double d, double m, double s) {
    return d + m / 60 + s / 3600;
}

} // namespace pinwright::testing
