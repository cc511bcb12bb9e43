// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_tile.h"

#include <QString>
#include <QUrl>

namespace pinwright {

// One tile layer as maplayers.ini describes it.
struct MapLayer {
    QString id;          // the section name: ASCII, also the layer's cache folder
    QString name;        // what the user picks it by
    QString urlTemplate; // with {z}, {x} and {y}
    int minZoom = 0;
    int maxZoom = 18;
    QString attribution;
    QString attributionUrl;

    bool operator==(const MapLayer&) const = default;
};

// The address of a tile of the layer: {z}, {x} and {y} replaced by the
// tile's numbers, the column wrapped into the world.
QUrl TileUrl(const MapLayer& layer, const MapTile& tile);

// The file extension of the layer's tiles, from the address's last path
// part ("png", "jpg"); "png" when it has none a file could carry.
QString TileExtension(const MapLayer& layer);

// The zoom held within the layer's range.
int LayerZoom(const MapLayer& layer, int zoom);

// The host of the layer's tiles.
QString TileHost(const MapLayer& layer);

} // namespace pinwright
