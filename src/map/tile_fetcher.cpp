// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/tile_fetcher.h"

#include "map/tile_freshness.h"
#include "map/tile_user_agent.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace pinwright {

// Serves the map tiles a view asks for, first from the disk cache and otherwise by HTTP. request()
// replaces the wanted set and sends cached bytes to decode() or queues a Job; startWaitingJobs()
// sends jobs as each host has room, and onFinished() stores the result or passes it to failed(),
// which retries or falls back. Workers only turn bytes into images and post them back, so the key
// sets and the queue stay on the object's own thread and need no lock. A key moves from
// downloading_ to decoding_ and then leaves; idle() is emitted when both are empty.
TileFetcher::TileFetcher(TileDiskCache& cache, Options options, QObject* parent)
    : QObject(parent), cache_(cache), options_(options),
      now_([] { return QDateTime::currentDateTimeUtc(); }) {
    // At most two images are decoded at once; further ones wait in the pool's queue.
    decoders_.setMaxThreadCount(2);
}

TileFetcher::TileFetcher(TileDiskCache& cache, QObject* parent)
    : TileFetcher(cache, Options{}, parent) {}

TileFetcher::~TileFetcher() {
    // Decoders post their results to this object: none may run past it.
    decoders_.clear();
    // clear() only drops decodes that have not started, so the running ones, which hold this
    // pointer, must still be waited for.
    decoders_.waitForDone();
}

// Requests already sent are not aborted; their replies still arrive in onFinished(), where
// failed() sees the flag and does not retry.
void TileFetcher::setNetworkAllowed(bool allowed) {
    networkAllowed_ = allowed;
    if (!allowed) {
        // Queued downloads are settled from the disk cache alone.
        const QList<Job> queued = std::exchange(waiting_, {});
        // The queue was emptied before this loop because giveUp() emits a signal, and a slot may
        // call request() and change waiting_.
        for (const Job& job : queued) {
            downloading_.remove(keyOf(job.layer.id, job.tile));
            if (job.stale)
                decode(job.layer.id, job.tile, job.stale->bytes);
            else
                giveUp(job.layer.id, job.tile);
        }
        checkIdle();
    }
}

void TileFetcher::setClock(std::function<QDateTime()> now) {
    now_ = std::move(now);
}

// Layer "base" at zoom 3, column 5, row 2 gives "base/3/5/2". The column is not wrapped here, so
// callers must pass a wrapped tile or the same tile gets two keys.
QString TileFetcher::keyOf(const QString& layerId, const MapTile& tile) {
    return QStringLiteral("%1/%2/%3/%4").arg(layerId).arg(tile.z).arg(tile.x).arg(tile.y);
}

// Signals may be emitted before this returns: tileFailed for tiles missing from the cache with the
// network off, and idle when nothing is left to do. Decoded tiles arrive later, through the event
// loop.
void TileFetcher::request(const MapLayer& layer, const std::vector<MapTile>& tiles) {
    wanted_.clear();
    QList<MapTile> unique;
    for (const MapTile& asked : tiles) {
        const MapTile tile = WrappedTile(asked);
        const QString key = keyOf(layer.id, tile);
        if (wanted_.contains(key))
            continue;
        wanted_.insert(key);
        unique.append(tile);
    }
    // Queued tiles the view no longer shows are not fetched.
    waiting_.removeIf([this](const Job& job) {
        // The key includes the layer, so a request for another layer also drops the old layer's
        // queue.
        const QString key = keyOf(job.layer.id, job.tile);
        if (wanted_.contains(key))
            return false;
        downloading_.remove(key);
        return true;
    });

    const QString extension = TileExtension(layer);
    for (const MapTile& tile : unique) {
        const QString key = keyOf(layer.id, tile);
        // A tile in failed_ is passed over without another tileFailed; hasFailed() tells the view
        // about it.
        if (downloading_.contains(key) || decoding_.contains(key) || failed_.contains(key))
            continue;
        std::optional<CachedTile> cached = cache_.read(layer.id, tile, extension);
        if (cached && (cached->isFresh(now_()) || !networkAllowed_)) {
            decode(layer.id, tile, cached->bytes);
            continue;
        }
        if (!networkAllowed_) {
            giveUp(layer.id, tile);
            continue;
        }
        // The key is entered when the job is queued, not when it is sent, so a repeated request
        // cannot queue it twice and isBusy() counts it.
        downloading_.insert(key);
        // Any cached copy that gets here has expired; it travels with the job for its validators
        // and as a fallback.
        waiting_.append(Job{layer, tile, extension, std::move(cached), 0});
    }
    startWaitingJobs();
    checkIdle();
}

void TileFetcher::startWaitingJobs() {
    // The index moves on only past a job whose host is full, since takeAt() shifts the next job
    // into place. With two connections per host and three jobs for one host, two are sent and the
    // third waits, without holding up other hosts.
    for (qsizetype i = 0; i < waiting_.size();) {
        const QString host = TileHost(waiting_[i].layer);
        if (busyHosts_.value(host) >= options_.connectionsPerHost) {
            ++i;
            continue;
        }
        const Job job = waiting_.takeAt(i);
        busyHosts_[host] += 1;
        startDownload(job);
    }
}

void TileFetcher::startDownload(const Job& job) {
    QNetworkRequest request(TileUrl(job.layer, job.tile));
    request.setHeader(QNetworkRequest::UserAgentHeader, TileUserAgent());
    request.setTransferTimeout(options_.transferTimeoutMs);
    if (job.stale) {
        if (!job.stale->etag.isEmpty())
            request.setRawHeader("If-None-Match", job.stale->etag);
        if (!job.stale->lastModified.isEmpty())
            request.setRawHeader("If-Modified-Since", job.stale->lastModified);
    }
    QNetworkReply* reply = network_.get(request);
    // The lambda keeps its own copy of the job, as the caller's is gone by then. finished also
    // comes after errors and time-outs, so the host's slot is given back in those cases too.
    connect(reply, &QNetworkReply::finished, this, [this, reply, job] { onFinished(reply, job); });
}

void TileFetcher::onFinished(QNetworkReply* reply, Job job) {
    // The reply is still read below and is emitting the signal being handled, so it may only be
    // deleted later.
    reply->deleteLater();
    const QString host = TileHost(job.layer);
    busyHosts_[host] -= 1;
    if (busyHosts_[host] <= 0)
        busyHosts_.remove(host);

    // Without an HTTP answer the attribute is empty and the status reads as 0, which leads to
    // failed().
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QDateTime received = now_();
    const QByteArray cacheControl = reply->rawHeader("Cache-Control");
    const QByteArray expires = reply->rawHeader("Expires");
    const QString key = keyOf(job.layer.id, job.tile);

    if (status == 304 && job.stale) {
        CachedTile validators = *job.stale;
        validators.expires = TileExpiry(received, cacheControl, expires);
        // A 304 may leave out validators; the stored ones are then kept.
        if (reply->hasRawHeader("ETag"))
            validators.etag = reply->rawHeader("ETag");
        if (reply->hasRawHeader("Last-Modified"))
            validators.lastModified = reply->rawHeader("Last-Modified");
        cache_.refresh(job.layer.id, job.tile, job.extension, validators);
        downloading_.remove(key);
        decode(job.layer.id, job.tile, job.stale->bytes);
    } else if (reply->error() == QNetworkReply::NoError && status == 200) {
        CachedTile fetched;
        fetched.bytes = reply->readAll();
        fetched.expires = TileExpiry(received, cacheControl, expires);
        fetched.etag = reply->rawHeader("ETag");
        fetched.lastModified = reply->rawHeader("Last-Modified");
        // A 200 without a body counts as a failed download and is not stored.
        if (fetched.bytes.isEmpty()) {
            failed(std::move(job));
        } else {
            // The cache is a help, not a condition: a tile that cannot be
            // kept on disk is still shown.
            cache_.store(job.layer.id, job.tile, job.extension, fetched);
            downloading_.remove(key);
            decode(job.layer.id, job.tile, fetched.bytes);
        }
    } else {
        failed(std::move(job));
    }
    // This runs after the host's count was lowered, so a job held back by the limit can now go
    // out.
    startWaitingJobs();
    checkIdle();
}

// With 3 attempts and a delay of 400 ms, the first failure waits 400 ms, the second 800 ms, and
// the third is final. The key stays in downloading_ during the wait, so the tile still counts as
// busy, while its host slot is already free.
void TileFetcher::failed(Job job) {
    const QString key = keyOf(job.layer.id, job.tile);
    job.attempt += 1;
    if (job.attempt < options_.attempts && networkAllowed_ && wanted_.contains(key)) {
        QTimer::singleShot(options_.retryDelayMs * job.attempt, this, [this, job, key] {
            if (!downloading_.contains(key))
                return; // dropped meanwhile
            // The view or the network switch may have changed during the delay, so both are
            // checked again.
            if (!networkAllowed_ || !wanted_.contains(key)) {
                downloading_.remove(key);
                checkIdle();
                return;
            }
            waiting_.append(job);
            startWaitingJobs();
        });
        return;
    }
    downloading_.remove(key);
    // A tile with an old copy is not entered in failed_, so a later request asks the server for it
    // again.
    if (job.stale) {
        // What was seen before is better than grey while the server is away.
        decode(job.layer.id, job.tile, job.stale->bytes);
        return;
    }
    failed_.insert(key);
    giveUp(job.layer.id, job.tile);
}

// The worker gets copies of its arguments and touches no member; the queued call brings the image
// back to this object's thread.
void TileFetcher::decode(const QString& layerId, const MapTile& tile, const QByteArray& bytes) {
    decoding_.insert(keyOf(layerId, tile));
    decoders_.start([this, layerId, tile, bytes] {
        const QImage image = QImage::fromData(bytes);
        QMetaObject::invokeMethod(
            this, [this, layerId, tile, image] { decoded(layerId, tile, image); },
            Qt::QueuedConnection);
    });
}

void TileFetcher::decoded(const QString& layerId, const MapTile& tile, const QImage& image) {
    // The key goes before the signals, so a slot that calls isBusy() or request() no longer finds
    // this tile decoding.
    decoding_.remove(keyOf(layerId, tile));
    if (image.isNull())
        giveUp(layerId, tile);
    else
        emit tileReady(layerId, tile, image);
    checkIdle();
}

void TileFetcher::giveUp(const QString& layerId, const MapTile& tile) {
    emit tileFailed(layerId, tile);
}

// waiting_ needs no test of its own, because the key of each queued job is also in downloading_.
bool TileFetcher::isBusy() const {
    return !downloading_.isEmpty() || !decoding_.isEmpty();
}

bool TileFetcher::hasFailed(const QString& layerId, const MapTile& tile) const {
    // failed_ holds keys of wrapped tiles, so the caller's tile is wrapped before the lookup.
    return failed_.contains(keyOf(layerId, WrappedTile(tile)));
}

// Nothing is fetched here; the tiles are tried at the next request().
void TileFetcher::forgetFailures() {
    failed_.clear();
}

void TileFetcher::checkIdle() {
    if (!isBusy())
        emit idle();
}

} // namespace pinwright
