// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_datum.h"

#include "coords/datum.h"

namespace pinwright {

GeoPoint FromTokyoDatum(GeoPoint point) {
    TransformDatum(point.lat, point.lon, DatumId::Tokyo, DatumDirection::ToWgs84);
    return point;
}

} // namespace pinwright
