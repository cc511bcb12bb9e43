// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/great_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pinwright {

namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

double GreatCircleMeters(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double halfLat = std::sin(Radians(latitude2 - latitude1) / 2.0);
    const double halfLon = std::sin(Radians(longitude2 - longitude1) / 2.0);
    const double h = halfLat * halfLat + std::cos(Radians(latitude1)) *
                                             std::cos(Radians(latitude2)) * halfLon * halfLon;
    // Rounding can push h a hair past 1 for points on opposite sides.
    return 2.0 * kEarthRadiusMeters * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

} // namespace pinwright
