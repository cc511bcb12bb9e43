// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/web_mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pinwright {

namespace {
// Converts between geographic positions and pixels of the square Web Mercator world, and checks
// zooms and positions. The conversions all scale by WorldSize(), which clamps the zoom, so they
// agree on the same square. This radius, in metres, only serves MetresPerPixel().
constexpr double kEarthRadius = 6378137.0;
} // namespace

double WorldSize(int zoom) {
    // ldexp multiplies by a power of two: zoom 3 gives 256 * 8 = 2048.
    return std::ldexp(double(kTileSize), ClampZoom(zoom));
}

QPointF WorldPixelOf(const GeoPosition& position, int zoom) {
    const double size = WorldSize(zoom);
    const double longitude = std::clamp(position.longitude, -180.0, 180.0);
    const double latitude =
        std::clamp(position.latitude, -kMercatorLatitudeLimit, kMercatorLatitudeLimit);
    const double x = (longitude + 180.0) / 360.0 * size;
    const double phi = latitude * std::numbers::pi / 180.0;
    const double mercator = std::log(std::tan(std::numbers::pi / 4 + phi / 2));
    // The mercator value runs from pi at the northern edge to -pi at the southern, giving y from 0
    // to size; the equator at zoom 0 gives 128. The clamp below takes off rounding at the edges.
    const double y = (1.0 - mercator / std::numbers::pi) / 2.0 * size;
    return {x, std::clamp(y, 0.0, size)};
}

// Pixels outside the square are not clamped, so the longitude can pass ±180.
GeoPosition PositionOfWorldPixel(const QPointF& pixel, int zoom) {
    const double size = WorldSize(zoom);
    const double longitude = pixel.x() / size * 360.0 - 180.0;
    const double mercator = std::numbers::pi * (1.0 - 2.0 * pixel.y() / size);
    const double latitude = std::atan(std::sinh(mercator)) * 180.0 / std::numbers::pi;
    return {latitude, longitude};
}

double MetresPerPixel(double latitude, int zoom) {
    const double circumference = 2 * std::numbers::pi * kEarthRadius;
    const double clamped = std::clamp(latitude, -kMercatorLatitudeLimit, kMercatorLatitudeLimit);
    // About 156543 metres at the equator at zoom 0, and half that at latitude 60.
    return circumference * std::cos(clamped * std::numbers::pi / 180.0) / WorldSize(zoom);
}

int ClampZoom(int zoom, int low, int high) {
    // std::clamp needs low <= high; if high is below low, the result is low.
    return std::clamp(zoom, low, std::max(low, high));
}

bool IsDrawablePosition(const GeoPosition& position) {
    // NaN would pass the range tests below, since its comparisons are false.
    if (!std::isfinite(position.latitude) || !std::isfinite(position.longitude))
        return false;
    if (std::abs(position.latitude) > 90 || std::abs(position.longitude) > 180)
        return false;
    return !(position.latitude == 0 && position.longitude == 0);
}

} // namespace pinwright
