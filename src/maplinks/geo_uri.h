#pragma once

#include "base/result.h"
#include "maplinks/geo_point.h"

#include <QString>

namespace pinwright {

// True when the text starts with the scheme "geo:" (in any letter case).
bool IsGeoUri(const QString& text);

// The point of a "geo:" address (RFC 5870) as a desktop link hands it over:
// "geo:35.681236,139.767125", with an optional altitude, parameters such as
// ";u=25" or ";crs=wgs84" and a query such as "?z=17", percent-encoded or
// not. Only the coordinate system WGS 84 is taken; latitude and longitude
// must lie within ±90 and ±180 degrees.
Result<GeoPoint> ReadGeoUri(const QString& text);

} // namespace pinwright
