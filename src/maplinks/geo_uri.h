// SPDX-License-Identifier: GPL-3.0-or-later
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
// When the query holds "q=lat,lon" (as Android's geo: links write a pin,
// often beside a path of 0,0), that pin is the point.
Result<GeoPoint> ReadGeoUri(const QString& text);

// The point of a "geo:" address as above, with the label of its pin
// ("?q=35.68,139.76(東京駅)"); the label is empty when there is none.
struct GeoUriPin {
    GeoPoint point;
    QString label;
    bool fromQuery = false; // the point is the q= pin, not the path
};
Result<GeoUriPin> ReadGeoUriPin(const QString& text);

} // namespace pinwright
