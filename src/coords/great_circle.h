// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pinwright {

// Mean radius of the earth (IUGG), metres.
inline constexpr double kEarthRadiusMeters = 6371008.8;

// Distance along the earth's surface between two points given in decimal
// degrees, on a sphere of the mean radius (haversine formula). Exact enough
// for the few metres to a few kilometres the editor compares.
double GreatCircleMeters(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace pinwright
