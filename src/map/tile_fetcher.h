// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_layer.h"
#include "map/map_tile.h"
#include "map/tile_disk_cache.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <functional>
#include <vector>

class QNetworkReply;

namespace pinwright {

// Brings the tiles a view shows from the disk cache or the layer's server,
// on one network manager:
// - only the tiles last asked for are fetched: asking again drops the
//   queued ones no longer wanted (no prefetch, no bulk download);
// - at most `connectionsPerHost` requests a host at a time, each with the
//   program's User-Agent;
// - a fresh cached tile is used as it is; an expired one is asked for again
//   with its validators (a 304 keeps it for another term), and is still used
//   when the server cannot be reached;
// - a failed download is tried `attempts` times in all and then remembered,
//   so the tile stays grey until the failures are forgotten;
// - with the network off, cached tiles only (of any age);
// - images are decoded on worker threads.
class TileFetcher : public QObject {
    Q_OBJECT

public:
    struct Options {
        int connectionsPerHost = 2;
        int attempts = 3;
        int retryDelayMs = 400;
        int transferTimeoutMs = 15000;
    };

    TileFetcher(TileDiskCache& cache, Options options, QObject* parent = nullptr);
    explicit TileFetcher(TileDiskCache& cache, QObject* parent = nullptr);
    ~TileFetcher() override;

    // The network switch: the user's consent and NetworkTiles together.
    void setNetworkAllowed(bool allowed);
    bool networkAllowed() const { return networkAllowed_; }

    // The clock that decides whether a cached tile is fresh (tests set one).
    void setClock(std::function<QDateTime()> now);

    // The tiles the view shows now, of one layer. Columns are wrapped into
    // the world and repeated tiles asked for once.
    void request(const MapLayer& layer, const std::vector<MapTile>& tiles);

    // Whether some asked-for tile is still queued, downloading or decoding.
    bool isBusy() const;

    // Whether the tile's download failed for good.
    bool hasFailed(const QString& layerId, const MapTile& tile) const;
    // Lets failed tiles be tried again (after the cache was cleared, the
    // network switched on).
    void forgetFailures();

signals:
    void tileReady(const QString& layerId, const pinwright::MapTile& tile, const QImage& image);
    // The tile cannot be had now: it is drawn grey.
    void tileFailed(const QString& layerId, const pinwright::MapTile& tile);
    // Nothing is queued, downloading or decoding any more.
    void idle();

private:
    struct Job {
        MapLayer layer;
        MapTile tile;
        QString extension;
        std::optional<CachedTile> stale; // an expired copy from the disk cache
        int attempt = 0;
    };

    static QString keyOf(const QString& layerId, const MapTile& tile);
    void startWaitingJobs();
    void startDownload(const Job& job);
    void onFinished(QNetworkReply* reply, Job job);
    void failed(Job job);
    void decode(const QString& layerId, const MapTile& tile, const QByteArray& bytes);
    void decoded(const QString& layerId, const MapTile& tile, const QImage& image);
    void giveUp(const QString& layerId, const MapTile& tile);
    void checkIdle();

    TileDiskCache& cache_;
    Options options_;
    QNetworkAccessManager network_;
    QThreadPool decoders_;
    std::function<QDateTime()> now_;
    bool networkAllowed_ = true;

    QList<Job> waiting_;            // wanted, not yet sent
    QHash<QString, int> busyHosts_; // requests under way per host
    QSet<QString> downloading_;     // keys of tiles under way or waiting for a retry
    QSet<QString> decoding_;
    QSet<QString> wanted_; // the keys of the last request
    QSet<QString> failed_;
};

} // namespace pinwright
