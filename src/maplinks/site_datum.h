// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

namespace pinwright {

// A pair read from a Japanese site's address on the Tokyo datum, brought to
// WGS 84.
GeoPoint FromTokyoDatum(GeoPoint point);

} // namespace pinwright
