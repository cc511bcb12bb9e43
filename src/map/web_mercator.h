// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

namespace pinwright {

// Web Mercator (EPSG:3857) as tile maps use it: the world is a square of
// 256 * 2^zoom pixels, x growing eastwards from 180° W, y growing southwards
// from the northern edge.

inline constexpr int kTileSize = 256;
// The latitude at which the square ends: atan(sinh(pi)).
inline constexpr double kMercatorLatitudeLimit = 85.0511287798066;
inline constexpr int kLowestZoom = 0;
inline constexpr int kHighestZoom = 22;

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

// The side of the world square at the zoom, in pixels.
double WorldSize(int zoom);

// The pixel of the world square at the zoom. Latitudes beyond the limit are
// held at the edge, longitudes beyond ±180° at the side.
QPointF WorldPixelOf(const GeoPosition& position, int zoom);

// The position of a pixel of the world square; the inverse of WorldPixelOf
// within the square.
GeoPosition PositionOfWorldPixel(const QPointF& pixel, int zoom);

// Ground metres that one pixel spans at the latitude and zoom.
double MetresPerPixel(double latitude, int zoom);

// The zoom held within [low, high].
int ClampZoom(int zoom, int low = kLowestZoom, int high = kHighestZoom);

// Whether a point can be placed on the map: both numbers finite, the
// latitude within ±90 and the longitude within ±180, and not the empty
// position 0,0 that a point without coordinates reads as.
bool IsDrawablePosition(const GeoPosition& position);

} // namespace pinwright
