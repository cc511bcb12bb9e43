// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/web_mercator.h"

#include <QHashFunctions>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace pinwright {

// One tile of a zoom level: column x from the west, row y from the north.
struct MapTile {
    int z = 0;
    int x = 0;
    int y = 0;

    bool operator==(const MapTile&) const = default;
};

inline size_t qHash(const MapTile& tile, size_t seed = 0) {
    return qHashMulti(seed, tile.z, tile.x, tile.y);
}

// The number of tiles along a side at the zoom.
int TilesPerSide(int zoom);

// The tile that holds the position at the zoom; positions on the edges of
// the world belong to the last tile.
MapTile TileOf(const GeoPosition& position, int zoom);

// What a view shows: the position in its centre, the zoom and its size in
// logical pixels.
struct MapViewport {
    GeoPosition centre;
    int zoom = 0;
    QSize size;
};

// The world pixel in the view's top-left corner.
QPointF ViewOrigin(const MapViewport& viewport);

// The view pixel of a position, and back.
QPointF ViewPixelOf(const MapViewport& viewport, const GeoPosition& position);
GeoPosition PositionOfViewPixel(const MapViewport& viewport, const QPointF& pixel);

// The tiles that cover some part of the view, row by row from the
// north-west; columns that cross ±180° wrap around, rows beyond the poles
// are left out.
std::vector<MapTile> VisibleTiles(const MapViewport& viewport);

// The tile a column beyond the world's side stands for (x taken modulo the
// tiles per side).
MapTile WrappedTile(const MapTile& tile);

} // namespace pinwright
