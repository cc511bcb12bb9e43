// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pinwright {

// A latitude and a longitude in decimal degrees, north and east positive.
struct GeoPoint {
    double lat = 0;
    double lon = 0;
    bool operator==(const GeoPoint&) const = default;
};

} // namespace pinwright
