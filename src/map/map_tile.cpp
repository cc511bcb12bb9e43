// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/map_tile.h"

#include <algorithm>
#include <cmath>

namespace pinwright {

int TilesPerSide(int zoom) {
    return 1 << ClampZoom(zoom);
}

MapTile TileOf(const GeoPosition& position, int zoom) {
    const int z = ClampZoom(zoom);
    const QPointF pixel = WorldPixelOf(position, z);
    const int last = TilesPerSide(z) - 1;
    const int x = std::clamp(int(std::floor(pixel.x() / kTileSize)), 0, last);
    const int y = std::clamp(int(std::floor(pixel.y() / kTileSize)), 0, last);
    return {z, x, y};
}

QPointF ViewOrigin(const MapViewport& viewport) {
    const QPointF centre = WorldPixelOf(viewport.centre, viewport.zoom);
    return centre - QPointF(viewport.size.width() / 2.0, viewport.size.height() / 2.0);
}

QPointF ViewPixelOf(const MapViewport& viewport, const GeoPosition& position) {
    return WorldPixelOf(position, viewport.zoom) - ViewOrigin(viewport);
}

GeoPosition PositionOfViewPixel(const MapViewport& viewport, const QPointF& pixel) {
    return PositionOfWorldPixel(pixel + ViewOrigin(viewport), viewport.zoom);
}

std::vector<MapTile> VisibleTiles(const MapViewport& viewport) {
    std::vector<MapTile> tiles;
    if (viewport.size.isEmpty())
        return tiles;
    const int z = ClampZoom(viewport.zoom);
    const QPointF origin = ViewOrigin(viewport);
    const int firstX = int(std::floor(origin.x() / kTileSize));
    const int lastX = int(std::floor((origin.x() + viewport.size.width() - 1) / kTileSize));
    const int firstY = std::max(0, int(std::floor(origin.y() / kTileSize)));
    const int lastY =
        std::min(TilesPerSide(z) - 1,
                 int(std::floor((origin.y() + viewport.size.height() - 1) / kTileSize)));
    for (int y = firstY; y <= lastY; ++y)
        for (int x = firstX; x <= lastX; ++x)
            tiles.push_back({z, x, y});
    return tiles;
}

MapTile WrappedTile(const MapTile& tile) {
    const int side = TilesPerSide(tile.z);
    return {tile.z, ((tile.x % side) + side) % side, tile.y};
}

} // namespace pinwright
