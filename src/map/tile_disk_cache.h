// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "map/map_tile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace pinwright {

// A tile as the disk cache keeps it: the image file's bytes and what the
// server said about them.
struct CachedTile {
    QByteArray bytes;
    QDateTime expires;       // used without asking the server until then
    QByteArray etag;         // sent back as If-None-Match
    QByteArray lastModified; // sent back as If-Modified-Since

    bool isFresh(const QDateTime& now) const { return expires.isValid() && now < expires; }
};

// Where a tile's file lies below a cache folder:
// <root>/<layer id>/<z>/<x>/<y>.<extension>.
QString TileFilePath(const QString& root, const QString& layerId, const MapTile& tile,
                     const QString& extension);

// The tile cache of the user: $XDG_CACHE_HOME/pinwright/tiles, or, when the
// variable is unset or empty, %LOCALAPPDATA%\pinwright\tiles on Windows and
// ~/.cache/pinwright/tiles elsewhere.
QString DefaultTileCacheFolder();

// The tiles kept on disk for the editor and pinwright-cli alike. Each tile is
// written under a temporary name and renamed into place, so a tile file is
// always whole; the server's validators and the expiry lie beside it in a
// small side file "<y>.<extension>.meta". The cache holds at most
// `capacityBytes`: when a store goes beyond it, the tiles used least
// recently (reading a tile counts as a use) go first.
class TileDiskCache {
public:
    static constexpr qint64 kDefaultCapacity = 256LL * 1024 * 1024;

    explicit TileDiskCache(QString root, qint64 capacityBytes = kDefaultCapacity);

    const QString& root() const { return root_; }

    // The tile when its file is there; its expiry is invalid when the side
    // file is missing (it is then due for asking again).
    std::optional<CachedTile> read(const QString& layerId, const MapTile& tile,
                                   const QString& extension) const;

    // Writes the tile and its side file, then keeps the cache within its
    // capacity.
    Status store(const QString& layerId, const MapTile& tile, const QString& extension,
                 const CachedTile& cached);

    // After the server said the tile has not changed: only the side file is
    // written again.
    Status refresh(const QString& layerId, const MapTile& tile, const QString& extension,
                   const CachedTile& validators);

    // Removes every tile of every layer.
    Status clear();

    // Removes the least recently used tiles until the cache holds no more
    // than its capacity.
    void evictToCapacity();

    // The bytes the cache's files take.
    qint64 sizeOnDisk() const;

private:
    QString root_;
    qint64 capacity_;
    qint64 knownSize_ = -1; // -1 until the folder has been measured
};

} // namespace pinwright
