// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/tile_disk_cache.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <utility>
#include <vector>

namespace pinwright {

namespace {

const QString kSideFileSuffix = QStringLiteral(".meta");

QByteArray sideFileBytes(const CachedTile& cached) {
    QByteArray text;
    text += "expires " + cached.expires.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    if (!cached.etag.isEmpty())
        text += "etag " + cached.etag + '\n';
    if (!cached.lastModified.isEmpty())
        text += "last-modified " + cached.lastModified + '\n';
    return text;
}

void readSideFile(const QString& path, CachedTile& cached) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype blank = line.indexOf(' ');
        if (blank <= 0)
            continue;
        const QByteArray key = line.left(blank);
        const QByteArray value = line.mid(blank + 1).trimmed();
        if (key == "expires")
            cached.expires = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODate);
        else if (key == "etag")
            cached.etag = value;
        else if (key == "last-modified")
            cached.lastModified = value;
    }
}

Status writeAtomically(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Status::failure(QStringLiteral("フォルダを作れません: ") +
                               QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Status::failure(path + QStringLiteral(": ") + file.errorString());
    return Status();
}

struct CacheFile {
    QString path;
    qint64 size = 0;
    QDateTime used;
};

} // namespace

QString TileFilePath(const QString& root, const QString& layerId, const MapTile& tile,
                     const QString& extension) {
    return QStringLiteral("%1/%2/%3/%4/%5.%6")
        .arg(root, layerId)
        .arg(tile.z)
        .arg(tile.x)
        .arg(tile.y)
        .arg(extension);
}

QString DefaultTileCacheFolder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
#ifdef Q_OS_WIN
    // Windows keeps a user's caches in the local (not the roaming) folder.
    if (base.isEmpty())
        base = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
#endif
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/pinwright/tiles");
}

TileDiskCache::TileDiskCache(QString root, qint64 capacityBytes)
    : root_(std::move(root)), capacity_(capacityBytes) {}

std::optional<CachedTile> TileDiskCache::read(const QString& layerId, const MapTile& tile,
                                              const QString& extension) const {
    const QString path = TileFilePath(root_, layerId, tile, extension);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return std::nullopt;
    CachedTile cached;
    cached.bytes = file.readAll();
    // Reading is a use: the eviction order follows the file times.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    file.close();
    if (cached.bytes.isEmpty())
        return std::nullopt;
    readSideFile(path + kSideFileSuffix, cached);
    return cached;
}

Status TileDiskCache::store(const QString& layerId, const MapTile& tile, const QString& extension,
                            const CachedTile& cached) {
    const QString path = TileFilePath(root_, layerId, tile, extension);
    const qint64 previous = QFileInfo(path).size();
    if (Status written = writeAtomically(path, cached.bytes); !written)
        return written;
    if (Status side = writeAtomically(path + kSideFileSuffix, sideFileBytes(cached)); !side)
        return side;
    if (knownSize_ < 0)
        knownSize_ = sizeOnDisk();
    else
        knownSize_ += cached.bytes.size() - previous;
    if (knownSize_ > capacity_)
        evictToCapacity();
    return Status();
}

Status TileDiskCache::refresh(const QString& layerId, const MapTile& tile, const QString& extension,
                              const CachedTile& validators) {
    const QString path = TileFilePath(root_, layerId, tile, extension);
    return writeAtomically(path + kSideFileSuffix, sideFileBytes(validators));
}

Status TileDiskCache::clear() {
    QDir folder(root_);
    knownSize_ = 0;
    if (!folder.exists() || folder.removeRecursively())
        return Status();
    return Status::failure(QStringLiteral("地図のキャッシュを消去できません: ") + root_);
}

qint64 TileDiskCache::sizeOnDisk() const {
    qint64 total = 0;
    QDirIterator files(root_, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        total += files.nextFileInfo().size();
    return total;
}

void TileDiskCache::evictToCapacity() {
    std::vector<CacheFile> tiles;
    qint64 total = 0;
    QDirIterator files(root_, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo info = files.nextFileInfo();
        total += info.size();
        if (!info.fileName().endsWith(kSideFileSuffix))
            tiles.push_back({info.filePath(), info.size(), info.lastModified()});
    }
    std::sort(tiles.begin(), tiles.end(),
              [](const CacheFile& a, const CacheFile& b) { return a.used < b.used; });
    // Down to nine tenths, so that the next few stores do not scan again.
    const qint64 goal = capacity_ - capacity_ / 10;
    for (const CacheFile& tile : tiles) {
        if (total <= goal)
            break;
        const QString sidePath = tile.path + kSideFileSuffix;
        const qint64 sideSize = QFileInfo(sidePath).size();
        if (QFile::remove(tile.path)) {
            total -= tile.size;
            if (QFile::remove(sidePath))
                total -= sideSize;
        }
    }
    knownSize_ = total;
}

} // namespace pinwright
