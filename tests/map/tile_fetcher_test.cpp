// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/map_renderer.h"
#include "map/tile_disk_cache.h"
#include "map/tile_fetcher.h"
#include "map/tile_image_cache.h"
#include "map/tile_user_agent.h"
#include "support/gui_application.h"
#include "support/qt_printers.h"
#include "support/tile_test_server.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using testing::RunEventsUntil;
using testing::TileTestServer;

// A fetcher on a cache folder of the test's, its tiles collected as a view
// would collect them.
class Fetching : public ::testing::Test {
protected:
    // Runs once before the first test of the suite; Qt's network classes and queued events need an
    // application object.
    static void SetUpTestSuite() { testing::EnsureGuiApplication(); }

    // The layer's id is also the name of its folder in the disk cache, which is why tileFile and
    // the direct cache reads use it too.
    void SetUp() override {
        layer.id = QStringLiteral("test");
        layer.urlTemplate = server.urlTemplate();
        layer.minZoom = 0;
        layer.maxZoom = 18;
        layer.attribution = QStringLiteral("テスト地図");
    }

    // Each call gives a fetcher with no memory of its own, on the disk cache and image store that
    // the fixture's fetchers share; a second call therefore plays a restart of the program. The
    // lambdas hold a pointer to the fixture, so a fetcher must not outlive it, which holds for the
    // tests' local variables.
    std::unique_ptr<TileFetcher> makeFetcher() {
        TileFetcher::Options options;
        // Keeps the tests quick when failed downloads are tried again.
        options.retryDelayMs = 10;
        auto fetcher = std::make_unique<TileFetcher>(cache, options);
        QObject::connect(fetcher.get(), &TileFetcher::tileReady, fetcher.get(),
                         [this](const QString& id, const MapTile& tile, const QImage& image) {
                             images.insert(id, tile, image);
                             ready << tile;
                         });
        QObject::connect(fetcher.get(), &TileFetcher::tileFailed, fetcher.get(),
                         [this](const QString&, const MapTile& tile) { failed << tile; });
        return fetcher;
    }

    // Hands over the list and runs the event loop until nothing is under way, so the signals have
    // arrived when it returns. A time-out ends this helper but not the calling test, as ASSERT
    // only leaves the function it stands in.
    void fetchAndWait(TileFetcher& fetcher, const std::vector<MapTile>& tiles) {
        fetcher.request(layer, tiles);
        ASSERT_TRUE(RunEventsUntil([&] { return !fetcher.isBusy(); }));
    }

    // Where the tile should lie on the disk, so that a test can look for the file without going
    // through the cache.
    QString tileFile(const MapTile& tile) const {
        return TileFilePath(folder.path(), layer.id, tile, QStringLiteral("png"));
    }

    // The path as the test server records it, in the order zoom, column, row; it has to match the
    // server's URL template.
    static QByteArray pathOf(const MapTile& tile) {
        return QStringLiteral("/t/%1/%2/%3.png").arg(tile.z).arg(tile.x).arg(tile.y).toLatin1();
    }

    TileTestServer server;
    QTemporaryDir folder;
    // Built from the folder's path, so the folder must be declared before it. Members are
    // destroyed in reverse order, and the folder is removed after the cache.
    TileDiskCache cache{folder.path()};
    MapLayer layer;
    TileImageCache images;
    QList<MapTile> ready;
    QList<MapTile> failed;
};

TEST_F(Fetching, ExactlyTheVisibleTilesAreRequestedWithTheProgramsUserAgent) {
    MapViewport viewport;
    viewport.zoom = 6;
    // The centre lies 10 and 20 pixels inside tile 56/25. The view then spans x 14046 to 14646 and
    // y 6220 to 6620, which is columns 54 to 57 and rows 24 to 25: eight tiles.
    viewport.centre = PositionOfWorldPixel({56 * 256.0 + 10, 25 * 256.0 + 20}, 6);
    viewport.size = QSize(600, 400);
    const std::vector<MapTile> visible = VisibleTiles(viewport);
    auto fetcher = makeFetcher();
    fetchAndWait(*fetcher, visible);

    QList<QByteArray> expected;
    for (const MapTile& tile : visible)
        expected << pathOf(tile);
    QList<QByteArray> requested = server.requestedPaths();
    // The order of the requests is left open, so both lists are sorted. They stay lists rather
    // than sets, so a tile asked for twice would show up.
    std::sort(expected.begin(), expected.end());
    std::sort(requested.begin(), requested.end());
    EXPECT_EQ(requested, expected);
    for (const TileTestServer::Request& request : server.requests())
        EXPECT_EQ(request.header("User-Agent"), TileUserAgent());
    EXPECT_TRUE(TileUserAgent().startsWith("Pinwright/"));
    EXPECT_TRUE(TileUserAgent().endsWith(" (+https://github.com/pinwright/pinwright)"));
    // Quick answers may leave no overlap at all, so this is an upper bound; the next test slows
    // the server down and asks for exactly two.
    EXPECT_LE(server.mostConcurrent(), 2);
    EXPECT_EQ(ready.size(), qsizetype(visible.size()));
    EXPECT_TRUE(failed.isEmpty());
    for (const MapTile& tile : visible) {
        const QImage image = images.find(layer.id, tile);
        ASSERT_FALSE(image.isNull());
        // The server paints each tile by its zoom, column and row, so the colour shows that the
        // image was filed under the right tile.
        EXPECT_EQ(image.pixelColor(128, 128), TileTestServer::ColourOf(tile.z, tile.x, tile.y));
        EXPECT_TRUE(QFileInfo::exists(tileFile(tile)));
    }
}

TEST_F(Fetching, AtMostTwoRequestsAHostAtATime) {
    // Holds the answers back long enough for requests to overlap; with eight tiles waiting, the
    // count should reach the limit of two.
    server.setDelayMs(100);
    auto fetcher = makeFetcher();
    std::vector<MapTile> tiles;
    for (int x = 0; x < 8; ++x)
        tiles.push_back({4, x, 5});
    fetchAndWait(*fetcher, tiles);
    EXPECT_EQ(server.requests().size(), 8);
    EXPECT_EQ(server.mostConcurrent(), 2);
}

TEST_F(Fetching, TilesNoLongerVisibleAreNotFetched) {
    server.setDelayMs(150);
    auto fetcher = makeFetcher();
    std::vector<MapTile> first;
    for (int x = 0; x < 6; ++x)
        first.push_back({5, x, 1});
    // Returns without waiting. Two of the six start, and the four still in the queue should be
    // dropped by the next request.
    fetcher->request(layer, first);
    // The view moved on before the queue was worked off.
    fetchAndWait(*fetcher, {{5, 20, 9}});
    const QList<QByteArray> requested = server.requestedPaths();
    EXPECT_EQ(requested.size(), 3) << requested.join(' ').toStdString(); // 2 under way + the new
    EXPECT_TRUE(requested.contains(pathOf({5, 20, 9})));
}

TEST_F(Fetching, AnOfflineRestartDrawsFromTheDiskWithoutRequests) {
    const std::vector<MapTile> tiles = {{7, 113, 50}, {7, 114, 50}};
    {
        // The inner scope destroys this fetcher before the restart, so that what it knew is gone
        // and the disk remains.
        auto online = makeFetcher();
        fetchAndWait(*online, tiles);
    }
    ASSERT_EQ(server.requests().size(), 2);
    server.clearRequests();
    // Empties the memory as well, so that the images found below must have been delivered again
    // from the disk.
    images.clear();
    ready.clear();

    // With the network allowed there must be no request either: a tile on the disk that is still
    // fresh is enough.
    for (bool networkAllowed : {false, true}) {
        // A new program run: fresh caches in memory, the disk as it was.
        auto restarted = makeFetcher();
        restarted->setNetworkAllowed(networkAllowed);
        fetchAndWait(*restarted, tiles);
        EXPECT_TRUE(server.requests().isEmpty()) << networkAllowed;
        EXPECT_EQ(ready.size(), 2);
        for (const MapTile& tile : tiles)
            EXPECT_EQ(images.find(layer.id, tile).pixelColor(5, 5),
                      TileTestServer::ColourOf(tile.z, tile.x, tile.y));
        // Lets the count of two hold for each round by itself.
        ready.clear();
    }
    // Offline, a tile never seen is grey and nothing is asked.
    auto offline = makeFetcher();
    offline->setNetworkAllowed(false);
    fetchAndWait(*offline, {{7, 1, 1}});
    EXPECT_TRUE(server.requests().isEmpty());
    // The list was not emptied before, so this also shows that neither restart reported a failure.
    EXPECT_EQ(failed, (QList<MapTile>{{7, 1, 1}}));
}

TEST_F(Fetching, AFailedDownloadIsRetriedThenLeftGreyAndLeavesNoFile) {
    server.setStatus(500);
    auto fetcher = makeFetcher();
    fetchAndWait(*fetcher, {{9, 454, 201}});
    // The first try and two more.
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(failed, (QList<MapTile>{{9, 454, 201}}));
    EXPECT_TRUE(ready.isEmpty());
    EXPECT_TRUE(fetcher->hasFailed(layer.id, {9, 454, 201}));
    EXPECT_FALSE(QFileInfo::exists(tileFile({9, 454, 201})));
    // Searches the whole folder, not just the tile's own path, so a half-written temporary file
    // would be found too.
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    // The text after the check is evaluated only if the check fails, and then there is a file for
    // next() to name.
    EXPECT_FALSE(files.hasNext()) << "left behind: " << files.next().toStdString();

    // Remembered: asking again sends nothing, until the failures are forgotten.
    server.clearRequests();
    // The server would now answer properly, so the missing request shows that the fetcher itself
    // holds back.
    server.setStatus(200);
    fetchAndWait(*fetcher, {{9, 454, 201}});
    EXPECT_TRUE(server.requests().isEmpty());
    fetcher->forgetFailures();
    fetchAndWait(*fetcher, {{9, 454, 201}});
    EXPECT_EQ(server.requests().size(), 1);
    // One entry in all: the request that was held back delivered nothing.
    EXPECT_EQ(ready, (QList<MapTile>{{9, 454, 201}}));
}

TEST_F(Fetching, ExpiredTilesAreRevalidatedAndStillDrawnWhenTheServerIsDown) {
    const MapTile tile{11, 1819, 806};
    {
        auto first = makeFetcher();
        fetchAndWait(*first, {tile});
    }
    ASSERT_EQ(server.requests().size(), 1);
    // Eight days later the tile is due: the server is asked with the validators.
    QDateTime later = QDateTime::currentDateTimeUtc().addDays(8);
    server.clearRequests();
    server.setNotModifiedForEtags(true);
    {
        auto revalidating = makeFetcher();
        // The clock refers to the variable rather than a copy, so the variable has to outlive the
        // fetcher.
        revalidating->setClock([&later] { return later; });
        fetchAndWait(*revalidating, {tile});
    }
    ASSERT_EQ(server.requests().size(), 1);
    const TileTestServer::Request revalidation = server.requests()[0];
    // This fetcher is new and has downloaded nothing, so the validators it sends must come from
    // the side file on the disk.
    EXPECT_EQ(revalidation.header("If-None-Match"), TileTestServer::EtagOf(pathOf(tile)));
    EXPECT_EQ(revalidation.header("If-Modified-Since"),
              QByteArray("Mon, 01 Jan 2024 00:00:00 GMT"));
    // The 304 kept the tile and gave it another term.
    EXPECT_EQ(ready.size(), 2);
    const std::optional<CachedTile> kept = cache.read(layer.id, tile, "png");
    ASSERT_TRUE(kept.has_value());
    // The new term runs from the fetcher's clock. A week counted from the real time would have
    // ended before this moment, 14 days from now.
    EXPECT_TRUE(kept->isFresh(later.addDays(6)));

    // Later still, with the server down: the expired tile is drawn.
    later = later.addDays(30);
    server.clearRequests();
    server.setStatus(503);
    ready.clear();
    images.clear();
    auto down = makeFetcher();
    down->setClock([&later] { return later; });
    fetchAndWait(*down, {tile});
    // A failing revalidation is tried three times, like a first download, before the old tile is
    // used.
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(ready, (QList<MapTile>{tile}));
    // Falling back to the expired tile counts as a delivery, not as a failure.
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(images.find(layer.id, tile).pixelColor(0, 0),
              TileTestServer::ColourOf(tile.z, tile.x, tile.y));
}

} // namespace
} // namespace pinwright
