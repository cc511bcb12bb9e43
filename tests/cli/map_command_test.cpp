// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "cli_files.h"
#include "cli_process.h"
#include "map/map_tile.h"
#include "map/marker_symbols.h"
#include "support/tile_test_server.h"

#include <QImage>

namespace pinwright::testing {
namespace {

// pinwright-cli map against the tile server of the test, through a
// maplayers.ini of a temporary program folder and a temporary tile cache.
class MapPicture : public CliTest {
protected:
    // Page 1 gets a single point with symbol 4, so a picture of it is centred on that point. The
    // server is a member and already exists when writeLayers asks for its address.
    void SetUp() override {
        writeLayers(QByteArray());
        writePage(0, QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,4,0\n"));
    }

    // Builds the whole file anew, with general ahead of the layer sections so that a test can pass
    // a [General] block. The first layer is the one drawn when no --layer is given. The two
    // addresses differ in their first path segment, t or o, so a request shows which layer it was
    // made for.
    void writeLayers(const QByteArray& general) {
        writeBytes(homePath("maplayers.ini"),
                   general + "[test]\nName=テスト地図\nUrl=" + server.urlTemplate().toUtf8() +
                       "\nMinZoom=0\nMaxZoom=18\nAttribution=テスト地図の出典\n"
                       "[other]\nName=別の地図\nUrl=" +
                       server.urlTemplate(QStringLiteral("o")).toUtf8() + "\nMaxZoom=18\n");
    }

    // The index counts from 0 but --page counts from 1: index 1 is page 2.
    void writePage(int index, const QString& text) {
        writeBytes(homePath(QStringLiteral("ptmp/tmp%1.tmp").arg(index)),
                   EncodeShiftJis(text).bytes);
    }

    CliRun runMap(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PINWRIGHT_HOME"), home.path());
        // Keeps the user's own tile cache out of the test. The folder lasts from one run to the
        // next within a test, which the offline run relies on.
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome.path());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the command needs no display
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(cliProgram(), QStringList{QStringLiteral("map")} + arguments);
        CliRun run;
        // EXPECT, because an ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(process.waitForFinished(120000));
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    // Runs of one test share this file, so a test removes it before checking what the next run
    // leaves there.
    QString picturePath() const { return homePath(QStringLiteral("page.png")); }

    // The colour the tile under a pixel of a 400×300 picture centred on the
    // position at the zoom has on the server.
    static QColor tileColourAt(const GeoPosition& centre, int zoom, QPoint pixel) {
        // Taking half the picture from the centre's world position gives the top-left corner, and
        // adding the pixel gives the sampled spot. For pixel (200, 150) the offsets cancel and the
        // centre itself remains. Another picture size would need another offset.
        const QPointF world = WorldPixelOf(centre, zoom) - QPointF(200, 150) + QPointF(pixel);
        return TileTestServer::ColourOf(zoom, int(world.x()) / kTileSize,
                                        int(world.y()) / kTileSize);
    }

    static int attributionPixels(const QImage& image) {
        // Bluish dark text on the light box in the bottom-right corner.
        int count = 0;
        // Covers the last 20 rows and 120 columns, so the image must be at least that large.
        for (int y = image.height() - 20; y < image.height(); ++y)
            for (int x = image.width() - 120; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A colour like (60, 70, 120) counts, as 120 is above 60 + 40 and 60 is below 150;
                // a light grey of (240, 240, 240) doesn't.
                if (c.blue() > c.red() + 40 && c.red() < 150)
                    ++count;
            }
        return count;
    }

    TileTestServer server;
    // New for each test, so tiles fetched by one can't fill in for the missing tiles another
    // expects.
    QTemporaryDir cacheHome;
};

TEST_F(MapPicture, DrawsTilesTheMarkerAndTheAttribution) {
    const GeoPosition tokyo{35.681236, 139.767125};
    const CliRun run =
        runMap({"--page", "1", "--out", picturePath(), "--size", "400x300", "--zoom", "14"});
    ASSERT_EQ(run.exitCode, 0) << run.errText().toStdString();
    QImage picture(picturePath());
    ASSERT_EQ(picture.size(), QSize(400, 300));
    // Tiles where they belong: sample points away from the marker and the corners.
    for (const QPoint pixel : {QPoint(10, 10), QPoint(390, 10), QPoint(100, 200), QPoint(300, 120)})
        EXPECT_EQ(picture.pixelColor(pixel), tileColourAt(tokyo, 14, pixel))
            << pixel.x() << "," << pixel.y();
    // The marker of symbol 4 where the point lies, the centre of the picture.
    EXPECT_EQ(picture.pixelColor(200, 150), MarkerStyleOf(4).fill);
    EXPECT_GT(attributionPixels(picture), 10);
    // Only the tiles of the picture were asked for, with the program's name.
    const QList<TileTestServer::Request> requests = server.requests();
    // With tiles of 256 pixels, a width of 400 touches two or three columns and a height of 300
    // two or three rows, hence 4 to 9 requests.
    EXPECT_GE(requests.size(), 4);
    EXPECT_LE(requests.size(), 9);
    for (const TileTestServer::Request& request : requests) {
        EXPECT_TRUE(request.path.startsWith("/t/14/")) << request.path.toStdString();
        EXPECT_TRUE(request.header("User-Agent").startsWith("Pinwright/"));
    }

    // Again, offline: the same picture from the cache, nothing asked.
    server.clearRequests();
    // Without this, the picture of the first run could pass for the offline one.
    QFile::remove(picturePath());
    const CliRun offline = runMap(
        {"--page", "1", "--out", picturePath(), "--size", "400x300", "--zoom", "14", "--offline"});
    ASSERT_EQ(offline.exitCode, 0) << offline.errText().toStdString();
    EXPECT_TRUE(server.requests().isEmpty());
    // QImage's comparison also looks at the pixel format, so the second image is brought to that
    // of the first.
    EXPECT_EQ(QImage(picturePath()).convertToFormat(picture.format()), picture);
}

TEST_F(MapPicture, NoNetworkLeavesUncachedTilesGrey) {
    struct Case {
        QByteArray general;
        QStringList extra;
        int status;
        // The exact number of requests, or -1 where any number above zero will do.
        int requests;
    };
    const Case cases[] = {
        {"[General]\nNetworkTiles=false\n", {}, 200, 0},
        {"", {"--offline"}, 200, 0},
        {"", {}, 500, -1}, // every tile tried and given up
    };
    // The cases share one cache. The first two ask for nothing and the last gets only errors, so
    // no case finds tiles left by an earlier one.
    for (const Case& c : cases) {
        writeLayers(c.general);
        server.setStatus(c.status);
        server.clearRequests();
        const CliRun run = runMap(QStringList{"--page", "1", "--out", picturePath(), "--size",
                                              "400x300", "--zoom", "12"} +
                                  c.extra);
        // Missing tiles bring a message but no failure: the picture is still written.
        ASSERT_EQ(run.exitCode, 0) << run.errText().toStdString();
        EXPECT_TRUE(run.errText().contains(QStringLiteral("灰色"))) << run.errText().toStdString();
        if (c.requests >= 0)
            EXPECT_EQ(server.requests().size(), c.requests);
        else
            EXPECT_GT(server.requests().size(), 0);
        const QImage picture(picturePath());
        EXPECT_EQ(picture.pixelColor(10, 10), QColor(0xd0, 0xd0, 0xd0));
    }
}

// A name is drawn in its own letters: two names of the same letters in
// another order give other pictures. Without a Japanese font both would be
// the same row of boxes (or nothing).
TEST_F(MapPicture, JapaneseNamesAreDrawnInTheirLetters) {
    writePage(1, QStringLiteral("京東駅,35.681236,139.767125,6259,2008/05/01 13:45:00,4,0\n"));
    QList<QImage> pictures;
    for (const QString& page : {QStringLiteral("1"), QStringLiteral("2")}) {
        const CliRun run = runMap({"--page", page, "--out", picturePath(), "--size", "300x200",
                                   "--zoom", "14", "--offline"});
        ASSERT_EQ(run.exitCode, 0) << run.errText().toStdString();
        pictures << QImage(picturePath()).convertToFormat(QImage::Format_RGB32);
    }
    EXPECT_NE(pictures[0], pictures[1]) << "the two names were drawn alike";
    // Only the name differs: everything left of the marker is the same.
    EXPECT_EQ(pictures[0].copy(0, 0, 140, 160), pictures[1].copy(0, 0, 140, 160));
}

TEST_F(MapPicture, LayersByNameAndTheErrors) {
    // The layer is chosen by its Name entry, not by its section name.
    const CliRun other = runMap({"--page", "1", "--out", picturePath(), "--size", "200x200",
                                 "--layer", "別の地図", "--zoom", "10"});
    ASSERT_EQ(other.exitCode, 0) << other.errText().toStdString();
    // An empty list would let the loop below pass without checking a single path.
    ASSERT_FALSE(server.requests().isEmpty());
    for (const TileTestServer::Request& request : server.requests())
        EXPECT_TRUE(request.path.startsWith("/o/10/")) << request.path.toStdString();

    // The message has to list the names of the configured layers in the order of the file.
    const CliRun unknown = runMap({"--page", "1", "--out", picturePath(), "--layer", "none"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.errText().contains(QStringLiteral("テスト地図、別の地図")))
        << unknown.errText().toStdString();

    // Page 2 has points but no usable position: 0,0 counts as none, and so does text that isn't a
    // number. Page 3 is never written, and both must end in the same error.
    writePage(1, QStringLiteral("no place,0,0,6259,2008/05/01 13:45:00,1,0\n"
                                "text,abc,def,6259,2008/05/01 13:45:00,1,0\n"));
    // The first run of this test left a picture here, which would break the check that none is
    // created.
    QFile::remove(picturePath());
    for (const QString& page : {QStringLiteral("2"), QStringLiteral("3")}) {
        const CliRun empty = runMap({"--page", page, "--out", picturePath()});
        EXPECT_EQ(empty.exitCode, 1) << page.toStdString();
        EXPECT_TRUE(empty.errText().contains(QStringLiteral("座標のある地点がありません")))
            << empty.errText().toStdString();
        EXPECT_FALSE(QFile::exists(picturePath()));
    }
    // In turn: no page, a page beyond the tenth, no output file, a size too small and a zoom too
    // high. Each is an error of the command line and gives 2, while a page without positions gives
    // 1.
    for (const QStringList& wrong :
         {QStringList{"--out", picturePath()}, QStringList{"--page", "11", "--out", picturePath()},
          QStringList{"--page", "1"},
          QStringList{"--page", "1", "--out", "x.png", "--size", "10x10"},
          QStringList{"--page", "1", "--out", "x.png", "--zoom", "30"}})
        EXPECT_EQ(runMap(wrong).exitCode, 2) << wrong.join(u' ').toStdString();
}

} // namespace
} // namespace pinwright::testing
