// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/tile_disk_cache.h"
#include "map/tile_freshness.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Checks the tile cache on a real disk and the rule for how long a received tile stays fresh. The
// storing tests each work in a temporary folder of their own, fill it with tiles from tileOf and
// look at the result through the cache or through the file tree. File lists are relative to the
// root and sorted, because QDirIterator promises no order.
QStringList filesBelow(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

CachedTile tileOf(const QByteArray& bytes, const QDateTime& expires) {
    CachedTile tile;
    tile.bytes = bytes;
    tile.expires = expires;
    // The quotation marks belong to the value: HTTP entity tags are sent with them, so they must
    // survive storing.
    tile.etag = "\"abc\"";
    tile.lastModified = "Mon, 01 Jan 2024 00:00:00 GMT";
    return tile;
}

TEST(TileDiskCache, TilesLieByLayerZoomColumnAndRow) {
    // The braces hold zoom, column and row in that order, which is also the order of the folders.
    EXPECT_EQ(TileFilePath(QStringLiteral("/c"), QStringLiteral("gsi-std"), {12, 3637, 1612},
                           QStringLiteral("png")),
              QStringLiteral("/c/gsi-std/12/3637/1612.png"));
    // Kept so that the last line can put it back for other tests in this process. The checks
    // between are EXPECTs, which carry on after a failure, so that line is still reached.
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/tmp/xdg");
    EXPECT_EQ(DefaultTileCacheFolder(), QStringLiteral("/tmp/xdg/pinwright/tiles"));
    // An empty variable counts as none, and the platform's own default folder is used.
    qputenv("XDG_CACHE_HOME", "");
#ifdef Q_OS_WIN
    // The user's local application data, in Qt's separators.
    const QByteArray savedLocal = qgetenv("LOCALAPPDATA");
    qputenv("LOCALAPPDATA", "C:\\Users\\user\\AppData\\Local");
    EXPECT_EQ(DefaultTileCacheFolder(),
              QStringLiteral("C:/Users/user/AppData/Local/pinwright/tiles"));
    qputenv("LOCALAPPDATA", savedLocal);
#else
    EXPECT_EQ(DefaultTileCacheFolder(),
              QDir::homePath() + QStringLiteral("/.cache/pinwright/tiles"));
#endif
    qputenv("XDG_CACHE_HOME", saved);
}

TEST(TileDiskCache, StoredTilesReadBackWithTheirValidators) {
    QTemporaryDir root;
    TileDiskCache cache(root.path());
    // A fixed UTC time in whole seconds leaves no fraction or zone offset for the round trip to
    // lose.
    const QDateTime expires = QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC);
    ASSERT_TRUE(cache.store("osm", {5, 27, 12}, "png", tileOf("PNGDATA", expires)));
    // Only the tile and its side file: the temporary file was renamed.
    EXPECT_EQ(filesBelow(root.path()), (QStringList{QStringLiteral("osm/5/27/12.png"),
                                                    QStringLiteral("osm/5/27/12.png.meta")}));
    const std::optional<CachedTile> read = cache.read("osm", {5, 27, 12}, "png");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->bytes, QByteArray("PNGDATA"));
    EXPECT_EQ(read->expires, expires);
    EXPECT_EQ(read->etag, QByteArray("\"abc\""));
    EXPECT_EQ(read->lastModified, QByteArray("Mon, 01 Jan 2024 00:00:00 GMT"));
    EXPECT_TRUE(read->isFresh(expires.addSecs(-1)));
    // The expiry moment itself is already stale: fresh at 03:04:04, no longer at 03:04:05.
    EXPECT_FALSE(read->isFresh(expires));
    // The row below was never stored, and a miss gives an empty optional.
    EXPECT_FALSE(cache.read("osm", {5, 27, 13}, "png").has_value());

    // A 304 rewrites only the side file.
    CachedTile validators = *read;
    validators.expires = expires.addDays(30);
    ASSERT_TRUE(cache.refresh("osm", {5, 27, 12}, "png", validators));
    // The expiry moves from 2 January to 1 February 2030 while the image bytes stay as they were.
    EXPECT_EQ(cache.read("osm", {5, 27, 12}, "png")->expires, expires.addDays(30));
    EXPECT_EQ(cache.read("osm", {5, 27, 12}, "png")->bytes, QByteArray("PNGDATA"));

    ASSERT_TRUE(cache.clear());
    // Only files are listed, so empty folders left behind by clear would not fail this.
    EXPECT_TRUE(filesBelow(root.path()).isEmpty());
}

TEST(TileDiskCache, LeastRecentlyUsedTilesGoFirstBeyondTheCapacity) {
    QTemporaryDir root;
    const QByteArray kilobyte(1024, 'x');
    // Room for 6000 bytes. Six tiles of 1024 bytes make 6144 even without their side files, so the
    // sixth store below has to push something out.
    TileDiskCache cache(root.path(), 5 * 1200);
    const QDateTime expires = QDateTime::currentDateTimeUtc().addDays(7);
    for (int x = 0; x < 4; ++x) {
        ASSERT_TRUE(cache.store("a", {3, x, 0}, "png", tileOf(kilobyte, expires)));
        // Older use times for the first tiles, as if seen long ago.
        QFile file(TileFilePath(root.path(), "a", {3, x, 0}, "png"));
        // setFileTime needs an open file, and ReadWrite, unlike WriteOnly, does not empty it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The modification time serves as the time of last use. It is set after the store, which
        // has just written the file: tiles 0 to 3 become 1000, 900, 800 and 700 seconds old.
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-1000 + x * 100),
                         QFileDevice::FileModificationTime);
    }
    // Reading tile 0 makes it the most recently used.
    ASSERT_TRUE(cache.read("a", {3, 0, 0}, "png").has_value());
    ASSERT_TRUE(cache.store("a", {3, 4, 0}, "png", tileOf(kilobyte, expires)));
    ASSERT_TRUE(cache.store("a", {3, 5, 0}, "png", tileOf(kilobyte, expires)));
    EXPECT_LE(cache.sizeOnDisk(), 5 * 1200);
    // Tile 0 had the oldest time and survives because it was read. That leaves tile 1, at 900
    // seconds, as the first to go.
    EXPECT_TRUE(cache.read("a", {3, 0, 0}, "png").has_value());
    EXPECT_FALSE(cache.read("a", {3, 1, 0}, "png").has_value());
    EXPECT_TRUE(cache.read("a", {3, 5, 0}, "png").has_value());
    // A tile goes with its side file.
    EXPECT_FALSE(QFileInfo::exists(TileFilePath(root.path(), "a", {3, 1, 0}, "png") + ".meta"));
}

TEST(TileFreshness, AtLeastAWeekOrWhatTheServerSays) {
    // A fixed time of receipt makes the table exact: from 1 May to 1 June at noon is 31 days.
    const QDateTime received(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    struct Case {
        const char* cacheControl;
        const char* expires;
        qint64 seconds;
    };
    // A short max-age is raised to the minimum, and 2592000 seconds (30 days) is taken as it is.
    // Where both headers are given, the 14 days of max-age hold against the later Expires; an
    // unreadable date counts as no date.
    const Case cases[] = {
        {"", "", kMinimumTileLifeSeconds},
        {"max-age=60", "", kMinimumTileLifeSeconds},
        {"public, max-age=2592000", "", 2592000},
        {"", "Sat, 01 Jun 2024 12:00:00 GMT", 31 * 24 * 3600},
        {"max-age=1209600", "Sat, 01 Jun 2024 12:00:00 GMT", 1209600}, // max-age wins
        {"", "not a date", kMinimumTileLifeSeconds},
    };
    for (const Case& c : cases)
        EXPECT_EQ(received.secsTo(TileExpiry(received, c.cacheControl, c.expires)), c.seconds)
            << c.cacheControl << " / " << c.expires;
}

} // namespace
} // namespace pinwright
