// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

namespace pinwright {

// The extent of Japan that the navigation device shows: 20°–46° north,
// 122°–154° east, bounds included. A point outside it is kept, with a
// warning: the device cannot show it.
inline bool IsInJapanExtent(const GeoPoint& point) {
    return point.lat >= 20 && point.lat <= 46 && point.lon >= 122 && point.lon <= 154;
}

} // namespace pinwright
