// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/map_layers_file.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Checks how the text of maplayers.ini becomes a list of tile layers, and how a layer then gives
// tile addresses, zoom levels and file extensions. The parser tests hand their text straight to
// ParseMapLayers, while the last test goes through ReadMapLayers and a folder on disk. Sections
// that cannot be used do not fail the whole reading: the result holds the layers that remain plus
// a list of warnings, so the tests look at both. The address test fills a MapLayer by hand and
// does not depend on the parser.
TEST(MapLayers, SectionsBecomeLayersInFileOrder) {
    // The text opens with a UTF-8 byte order mark and mixes CR LF with bare LF, and neither may
    // end up in an id or a value. The character after \xBF must not be a hex digit, or the
    // compiler would take it into the escape.
    const MapLayerSettings settings =
        ParseMapLayers("\xEF\xBB\xBF; comment\n"
                       "[std]\r\n"
                       "Name=地理院タイル 標準地図\r\n"
                       "Url=https://example.jp/std/{z}/{x}/{y}.png\n"
                       "MinZoom=2\nMaxZoom=18\nAttribution=地理院タイル\n"
                       "AttributionUrl=https://example.jp/about\n"
                       "# another comment\n"
                       "[photo]\nName=写真\nUrl=https://example.jp/photo/{z}/{x}/"
                       "{y}.jpg\nMinZoom=5\nMaxZoom=17\n");
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(settings.layers.size(), 2);
    EXPECT_TRUE(settings.networkTiles);
    EXPECT_TRUE(settings.warnings.isEmpty()) << settings.warnings.join(u'\n').toStdString();
    const MapLayer& first = settings.layers[0];
    EXPECT_EQ(first.id, QStringLiteral("std"));
    EXPECT_EQ(first.name, QStringLiteral("地理院タイル 標準地図"));
    EXPECT_EQ(first.minZoom, 2);
    EXPECT_EQ(first.maxZoom, 18);
    EXPECT_EQ(first.attribution, QStringLiteral("地理院タイル"));
    EXPECT_EQ(first.attributionUrl, QStringLiteral("https://example.jp/about"));
    EXPECT_EQ(settings.names(),
              (QStringList{QStringLiteral("地理院タイル 標準地図"), QStringLiteral("写真")}));
    ASSERT_NE(settings.layerNamed(QStringLiteral("写真")), nullptr);
    EXPECT_EQ(settings.layerNamed(QStringLiteral("写真"))->id, QStringLiteral("photo"));
    // The lookup goes by the Name value alone: "photo" is the id of a section, so it finds
    // nothing.
    EXPECT_EQ(settings.layerNamed(QStringLiteral("photo")), nullptr);
}

TEST(MapLayers, NetworkTilesFalseTurnsTheNetworkOff) {
    // These texts end without a line break, so the last line must count even when it is not
    // terminated.
    for (const char* value : {"false", "False", "0", "no"})
        EXPECT_FALSE(ParseMapLayers(QByteArray("[General]\nNetworkTiles=") + value).networkTiles)
            << value;
    EXPECT_TRUE(ParseMapLayers("[General]\nNetworkTiles=true\n").networkTiles);
    // With no [General] section the network stays on; only an explicit value turns it off.
    EXPECT_TRUE(ParseMapLayers("").networkTiles);
}

TEST(MapLayers, SectionsThatCannotServeAreLeftOutWithAWarning) {
    const char* const broken[] = {
        "[../up]\nUrl=https://a.jp/{z}/{x}/{y}.png\n", // not a folder name of its own
        "[日本]\nUrl=https://a.jp/{z}/{x}/{y}.png\n",  // not ASCII
        "[a]\nUrl=https://a.jp/{z}/{x}.png\n",         // no {y}
        "[a]\nUrl=file:///etc/{z}/{x}/{y}.png\n",      // not the web
        "[a]\nUrl=https://a.jp/{z}/{x}/{y}.png\nMinZoom=9\nMaxZoom=3\n",
        "[a]\nUrl=https://a.jp/{z}/{x}/{y}.png\nMaxZoom=40\n",
        "[a]\nUrl=https://a.jp/{z}/{x}/{y}.png\nMinZoom=x\n",
    };
    for (const char* text : broken) {
        const MapLayerSettings settings = ParseMapLayers(text);
        EXPECT_TRUE(settings.layers.isEmpty()) << text;
        ASSERT_EQ(settings.warnings.size(), 1) << text;
        EXPECT_TRUE(settings.warnings[0].startsWith(QStringLiteral("maplayers.ini 1 行目")))
            << settings.warnings[0].toStdString();
    }
    const MapLayerSettings twice = ParseMapLayers(
        "[a]\nUrl=https://a.jp/{z}/{x}/{y}.png\n[a]\nUrl=https://b.jp/{z}/{x}/{y}\n");
    ASSERT_EQ(twice.layers.size(), 1);
    // Of two sections with the same id the first one stays, which the host a.jp shows; the second
    // only adds the warning.
    EXPECT_EQ(TileHost(twice.layers[0]), QStringLiteral("a.jp"));
    EXPECT_EQ(twice.warnings.size(), 1);
}

TEST(MapLayers, TileAddressesPerLayerAndZoom) {
    MapLayer layer;
    layer.urlTemplate = QStringLiteral("https://tiles.example.jp/xyz/std/{z}/{x}/{y}.png");
    layer.minZoom = 2;
    layer.maxZoom = 18;
    struct Case {
        MapTile tile;
        const char* url;
    };
    // A tile is given as zoom, x, y. Zoom 2 has 2^2 = 4 columns, so x = 5 becomes 5 - 4 = 1 and x
    // = -1 becomes -1 + 4 = 3. At zoom 18 there are 262144 columns, so 232798 stays as it is.
    const Case cases[] = {
        {{2, 3, 1}, "https://tiles.example.jp/xyz/std/2/3/1.png"},
        {{18, 232798, 103246}, "https://tiles.example.jp/xyz/std/18/232798/103246.png"},
        {{2, 5, 1}, "https://tiles.example.jp/xyz/std/2/1/1.png"},  // wrapped east
        {{2, -1, 0}, "https://tiles.example.jp/xyz/std/2/3/0.png"}, // wrapped west
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileUrl(layer, c.tile).toString(), QString::fromLatin1(c.url));
    // A zoom outside the layer's range of 2 to 18 moves to the nearer end: 0 gives 2 and 19 gives
    // 18.
    EXPECT_EQ(LayerZoom(layer, 0), 2);
    EXPECT_EQ(LayerZoom(layer, 12), 12);
    EXPECT_EQ(LayerZoom(layer, 19), 18);
    EXPECT_EQ(TileExtension(layer), QStringLiteral("png"));
    layer.urlTemplate = QStringLiteral("https://a.jp/photo/{z}/{x}/{y}.JPG?key=1");
    // The extension comes out in lower case and without the query that follows it.
    EXPECT_EQ(TileExtension(layer), QStringLiteral("jpg"));
    layer.urlTemplate = QStringLiteral("https://a.jp/tiles?z={z}&x={x}&y={y}");
    // The path "tiles" has no extension, so png is the fallback. Placeholders in the query are
    // filled just like those in the path.
    EXPECT_EQ(TileExtension(layer), QStringLiteral("png"));
    EXPECT_EQ(TileUrl(layer, {3, 1, 2}).toString(),
              QStringLiteral("https://a.jp/tiles?z=3&x=1&y=2"));
}

TEST(MapLayers, TheShippedFileHasTheFourLayers) {
    // PINWRIGHT_SOURCE_DIR has to be a string literal, since it is joined to "/data" at compile
    // time.
    const MapLayerSettings settings = ReadMapLayers(QStringLiteral(PINWRIGHT_SOURCE_DIR "/data"));
    EXPECT_TRUE(settings.warnings.isEmpty()) << settings.warnings.join(u'\n').toStdString();
    EXPECT_TRUE(settings.networkTiles);
    ASSERT_EQ(settings.layers.size(), 4);
    struct Expected {
        const char* id;
        const char* url;
        int minZoom;
        int maxZoom;
        const char* attribution;
    };
    // Matched by position, so adding, removing or reordering layers in the data file means
    // changing this table and the count above.
    const Expected expected[] = {
        {"gsi-std", "https://cyberjapandata.gsi.go.jp/xyz/std/{z}/{x}/{y}.png", 2, 18,
         "地理院タイル"},
        {"gsi-pale", "https://cyberjapandata.gsi.go.jp/xyz/pale/{z}/{x}/{y}.png", 5, 18,
         "地理院タイル"},
        {"gsi-photo", "https://cyberjapandata.gsi.go.jp/xyz/seamlessphoto/{z}/{x}/{y}.jpg", 2, 18,
         "地理院タイル"},
        {"osm", "https://tile.openstreetmap.org/{z}/{x}/{y}.png", 0, 19,
         "© OpenStreetMap contributors"},
    };
    for (int i = 0; i < 4; ++i) {
        const MapLayer& layer = settings.layers[i];
        EXPECT_EQ(layer.id, QString::fromUtf8(expected[i].id));
        EXPECT_EQ(layer.urlTemplate, QString::fromUtf8(expected[i].url));
        EXPECT_EQ(layer.minZoom, expected[i].minZoom);
        EXPECT_EQ(layer.maxZoom, expected[i].maxZoom);
        EXPECT_EQ(layer.attribution, QString::fromUtf8(expected[i].attribution));
        // Only presence is checked, so the address itself can change without touching this test.
        EXPECT_FALSE(layer.attributionUrl.isEmpty());
    }
    EXPECT_EQ(settings.layers[0].name, QStringLiteral("地理院タイル 標準地図"));
    // A folder that does not exist still returns a result: no layers and one warning.
    const MapLayerSettings missing = ReadMapLayers(QStringLiteral("/nonexistent-folder"));
    EXPECT_TRUE(missing.layers.isEmpty());
    EXPECT_EQ(missing.warnings.size(), 1);
}

} // namespace
} // namespace pinwright
