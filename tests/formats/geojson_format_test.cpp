// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace pinwright;
using namespace pinwright::interop_test;

namespace {

// Checks reading, writing and recognising GeoJSON. Fixture files and short inline texts go through
// ReadBytes, which hands back the collected points beside the result with its counts of what was
// skipped. Written output is parsed again with Qt's JSON classes. The time zone is set to Japan
// before each test, because times given in UTC are expected as local dates, and each test gets a
// format object of its own.
class GeoJsonFormatTest : public ::testing::Test {
protected:
    void SetUp() override { UseJapanTime(); }
    std::unique_ptr<PointFormat> geojson = MakeGeoJsonFormat();
};

TEST_F(GeoJsonFormatTest, MixedGeometriesGivePointsAndCountTheRest) {
    const auto read = ReadBytes(*geojson, FixtureBytes("mixed.geojson"));
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    EXPECT_EQ(NamesOf(read.points),
              (QStringList{"東京駅", "出入口", "出入口", "題名だけ", "小文字の題名"}));
    // What gives no point is counted by its reason, so the user can be told why there are fewer
    // points than features.
    EXPECT_EQ(read.result->skipped.shapes, 2);
    EXPECT_EQ(read.result->skipped.noPosition, 2); // null geometry and exactly 0,0
    EXPECT_EQ(read.result->skipped.outOfRange, 1);

    const Point& station = read.points.at(0);
    EXPECT_EQ(station.latitude, "35.681236");
    EXPECT_EQ(station.longitude, "139.767125");
    EXPECT_EQ(station.description, "丸の内");
    EXPECT_EQ(station.symbol, "4");
    EXPECT_EQ(station.date, "2024/05/01 13:45:00");
    EXPECT_EQ(read.points.at(2).latitude, "35.700000");
    EXPECT_EQ(read.points.at(3).date, "2024/05/01 13:45:00"); // from UTC
    EXPECT_EQ(read.points.at(3).symbol, "1");
    EXPECT_EQ(read.points.at(4).symbol, "9");
    // Coordinates are kept as text with six decimals, so -0.1276 gains two zeros.
    EXPECT_EQ(read.points.at(4).longitude, "-0.127600");
}

TEST_F(GeoJsonFormatTest, TakeoutSavedPlacesTakeTheLocationName) {
    const auto read = ReadBytes(*geojson, FixtureBytes("takeout_saved_places.json"));
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    // Places without a usable position are left out of the names and counted below, and the rest
    // keep the order of the file.
    EXPECT_EQ(NamesOf(read.points), (QStringList{"東京タワー", "金閣寺"}));
    EXPECT_EQ(read.result->skipped.noPosition, 1);
    EXPECT_EQ(read.points[0].latitude, "35.658581");
    EXPECT_EQ(read.points[0].longitude, "139.745433");
    EXPECT_EQ(read.points[0].date, "2023/11/03 10:23:45");
    EXPECT_EQ(read.points[0].description, "日本、〒105-0011 東京都港区芝公園４丁目２−８");
}

TEST_F(GeoJsonFormatTest, OlderTakeoutAndSingleFeatures) {
    // The older layout has capitalised keys. The title is empty here, so the name must come from
    // the business name, and the address becomes the description.
    const QByteArray older =
        R"({"type":"FeatureCollection","features":[{"type":"Feature",
        "geometry":{"type":"Point","coordinates":[139.7,35.6]},
        "properties":{"Title":"","Location":{"Business Name":"店","Address":"東京"}}}]})";
    auto read = ReadBytes(*geojson, older);
    ASSERT_TRUE(read.result);
    ASSERT_EQ(read.points.size(), 1u);
    EXPECT_EQ(read.points[0].name, "店");
    EXPECT_EQ(read.points[0].description, "東京");

    // A single feature without a collection around it, with a byte order mark in front and null
    // for its properties. None of the three may stop the reading.
    read = ReadBytes(*geojson, "\xEF\xBB\xBF{\"type\":\"Feature\",\"properties\":null,"
                               "\"geometry\":{\"type\":\"Point\",\"coordinates\":[1,2]}}");
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    ASSERT_EQ(read.points.size(), 1u);
    // GeoJSON puts longitude first, so [1,2] has latitude 2.
    EXPECT_EQ(read.points[0].latitude, "2.000000");
}

TEST_F(GeoJsonFormatTest, BadInputIsRefusedNamingFileAndLine) {
    const struct {
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"{\"type\":\"FeatureCollection\",\n\"features\":[\n{\"type\":\"Feature\",,}]}",
         "「p.geojson」の 3 行目: JSON の形式が正しくありません"},
        {"{\"type\":\"FeatureCollection\",\n\"features\":[",
         "「p.geojson」の 2 行目: ファイルが途中で終わっています"},
        {"{\"hello\":1}", "「p.geojson」: GeoJSON ではありません"},
        {"[1,2,3]", "「p.geojson」: GeoJSON ではありません"},
    };
    for (const auto& c : cases) {
        const auto read = ReadBytes(*geojson, c.bytes, Options(QStringLiteral("p.geojson")));
        ASSERT_FALSE(read.result) << c.expected;
        // Only the start is compared, as the message may go on with details.
        EXPECT_TRUE(read.result.errorText().startsWith(QString::fromUtf8(c.expected)))
            << read.result.errorText().toStdString();
    }
}

TEST_F(GeoJsonFormatTest, OddCoordinatesAreCountedNotTaken) {
    // The five features hold six geometries, since the collection has two. Numbers given as
    // strings and a lone number are no position, and 181 is beyond the longitudes.
    const QByteArray text = R"({"type":"FeatureCollection","features":[
        {"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":["139","35"]}},
        {"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":[139]}},
        {"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":[181,35]}},
        {"type":"Feature","properties":{},"geometry":{"type":"Circle","coordinates":[1,2]}},
        {"type":"Feature","properties":{},"geometry":{"type":"GeometryCollection","geometries":[
            {"type":"Point","coordinates":[139,35]},{"type":"LineString","coordinates":[]}]}}]})";
    const auto read = ReadBytes(*geojson, text);
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    // The one point comes from inside the geometry collection; the line beside it does not spoil
    // it. With three lacking a position, one out of range and one shape, all six are accounted
    // for.
    EXPECT_EQ(read.points.size(), 1u);
    EXPECT_EQ(read.result->skipped.noPosition, 3);
    EXPECT_EQ(read.result->skipped.outOfRange, 1);
    EXPECT_EQ(read.result->skipped.shapes, 1);
}

TEST_F(GeoJsonFormatTest, WritesAFeatureCollectionWithLonLat) {
    // The symbol "17" can be written as a number while "abc" cannot, and the quotation marks in
    // the second name must be escaped for the output to parse at all.
    PointList points{PagePoint("東京駅", "35.681236", "139.767125", "2024/05/01 13:45:00", "17"),
                     PagePoint("\"引用\"", "-33.856784", "151.215297", "", "abc")};
    points[0].description = "丸の内";
    QByteArray bytes;
    ASSERT_TRUE(WritePoints(*geojson, points, bytes));
    QJsonParseError error;
    // Parsing the output keeps the checks free of spacing and key order.
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << bytes.toStdString();
    EXPECT_EQ(document["type"].toString(), "FeatureCollection");
    const QJsonArray features = document["features"].toArray();
    ASSERT_EQ(features.size(), 2);
    const QJsonObject first = features[0].toObject();
    EXPECT_EQ(first["geometry"]["type"].toString(), "Point");
    // Longitude comes first, the reverse of the order in which PagePoint takes them.
    EXPECT_EQ(first["geometry"]["coordinates"].toArray(), (QJsonArray{139.767125, 35.681236}));
    EXPECT_EQ(first["properties"]["name"].toString(), "東京駅");
    EXPECT_EQ(first["properties"]["date"].toString(), "2024/05/01 13:45:00");
    EXPECT_EQ(first["properties"]["symbol"].toInt(), 17);
    EXPECT_EQ(first["properties"]["description"].toString(), "丸の内");
    // A symbol that is no number is left out altogether, not written as text or 0.
    EXPECT_FALSE(features[1].toObject()["properties"].toObject().contains("symbol"));

    QByteArray empty;
    // Writing no points is no error; the features count 0.
    ASSERT_TRUE(WritePoints(*geojson, {}, empty));
    EXPECT_EQ(QJsonDocument::fromJson(empty)["features"].toArray().size(), 0);
}

TEST_F(GeoJsonFormatTest, Sniffing) {
    // Only the first 100 bytes are given, so recognition has to work on JSON that breaks off in
    // the middle. The next line does so with an unclosed object after leading spaces.
    EXPECT_EQ(geojson->sniff(FixtureBytes("takeout_saved_places.json").first(100)), 95);
    EXPECT_EQ(geojson->sniff("  {\"type\":\"FeatureCollection\""), 95);
    EXPECT_EQ(geojson->sniff("<kml>"), 0);
    EXPECT_EQ(geojson->id(), "geojson");
}

} // namespace
