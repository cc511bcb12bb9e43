// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/tile_image_cache.h"

#include <algorithm>

namespace pinwright {

// Keeps decoded tile images in a QCache whose costs are counted in kilobytes. Keys use the wrapped
// tile, so repeated columns of the world share one image.
TileImageCache::TileImageCache(int capacityKilobytes) : images_(capacityKilobytes) {}

QString TileImageCache::keyOf(const QString& layerId, const MapTile& tile) {
    const MapTile wrapped = WrappedTile(tile);
    return QStringLiteral("%1/%2/%3/%4").arg(layerId).arg(wrapped.z).arg(wrapped.x).arg(wrapped.y);
}

void TileImageCache::insert(const QString& layerId, const MapTile& tile, const QImage& image) {
    // A 256 by 256 image at 4 bytes a pixel costs 256. Smaller ones cost at least 1, so none is
    // free.
    const qsizetype kilobytes = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    // The cache owns the new image and deletes it at once if it exceeds the whole capacity.
    images_.insert(keyOf(layerId, tile), new QImage(image), kilobytes);
}

QImage TileImageCache::find(const QString& layerId, const MapTile& tile) const {
    const QImage* image = images_.object(keyOf(layerId, tile));
    return image ? *image : QImage();
}

void TileImageCache::clear() {
    images_.clear();
}

} // namespace pinwright
