// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_tile.h"

#include <QCache>
#include <QImage>
#include <QString>

namespace pinwright {

// The decoded tiles kept in memory for drawing, the least recently used
// dropped first once `capacityKilobytes` is reached.
class TileImageCache {
public:
    explicit TileImageCache(int capacityKilobytes = 96 * 1024);

    void insert(const QString& layerId, const MapTile& tile, const QImage& image);
    // The image, or a null image when the tile is not in memory.
    QImage find(const QString& layerId, const MapTile& tile) const;
    void clear();

private:
    static QString keyOf(const QString& layerId, const MapTile& tile);
    mutable QCache<QString, QImage> images_;
};

} // namespace pinwright
