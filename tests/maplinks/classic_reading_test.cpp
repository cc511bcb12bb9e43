// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/datum.h"
#include "maplinks/classic_reading.h"
#include "maplinks/marked_dms_text.h"
#include "maplinks/service_datum.h"
#include "support/pasted_points.h"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>

namespace pinwright {
namespace {

using testing::dms;
using testing::fromTokyo;
using testing::kGoo;

// Feeds pasted texts, from plain number pairs to map addresses and degree notation, to the reader
// and compares the point it finds, or that it finds none. The table runs the whole way through
// ReadClassicPoint; the tests after it take the steps separately: the raw coordinates, the pair in
// degrees, minutes and seconds, and the datum and offset that a service's name calls for. The goo
// domain is passed in as an argument, so the tests supply it themselves.
struct PastedCase {
    const char* what;
    const char* text;
    std::optional<GeoPoint> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PastedCase. Failed cases are then shown by their text instead of their raw bytes.
void PrintTo(const PastedCase& c, std::ostream* os) {
    *os << c.text;
}

class ClassicReading : public ::testing::TestWithParam<PastedCase> {};

TEST_P(ClassicReading, GivesThePointOrNone) {
    const PastedCase& c = GetParam();
    const std::optional<GeoPoint> point = ReadClassicPoint(QString::fromUtf8(c.text), kGoo);
    // Stops the test when one side has a point and the other has none, so that both can be
    // dereferenced below.
    ASSERT_EQ(point.has_value(), c.expected.has_value()) << c.text;
    if (point) {
        EXPECT_NEAR(point->lat, c.expected->lat, 1e-9) << c.text;
        EXPECT_NEAR(point->lon, c.expected->lon, 1e-9) << c.text;
    }
}

const double kStationLat = 35.681236;
// 35 + 40/60 + 52.4/3600 is about 35.681222, close to but not the same as the station's decimal
// latitude; the two can't stand in for each other at a tolerance of 1e-9.
const double kDmsLat = dms(35, 40, 52.4);
const double kDmsLon = dms(139, 46, 1.6);

INSTANTIATE_TEST_SUITE_P(
    PastedTexts, ClassicReading,
    ::testing::Values(
        PastedCase{"plain pair gets the offset", "35.681236,139.767125",
                   GeoPoint{kStationLat, 139.767085}},
        PastedCase{"mapion drops the offset", "http://www.mapion.co.jp/m/35.681236_139.767125_9/",
                   GeoPoint{kStationLat, 139.767125}},
        PastedCase{"mapion's m2 address", "http://www.mapion.co.jp/m2/35.681236,139.767125,16",
                   GeoPoint{kStationLat, 139.767125}},
        PastedCase{"m2 glued to a number is removed", "m235.681236,139.767125",
                   GeoPoint{kStationLat, 139.767085}},
        PastedCase{"mapfan is Tokyo datum with the offset",
                   "http://www.mapfan.com/index.cgi?lat=35.681236&lon=139.767125",
                   fromTokyo(kStationLat, 139.767085)},
        PastedCase{"mapion and mapfan: Tokyo without offset", "mapion mapfan 35.681236,139.767125",
                   fromTokyo(kStationLat, 139.767125)},
        PastedCase{"goo's domain is Tokyo datum",
                   "http://map.goo.ne.jp/?lat=35.681236&lon=139.767125",
                   fromTokyo(kStationLat, 139.767085)},
        PastedCase{"milliseconds of arc", "lat=128452450&lon=503161650",
                   GeoPoint{128452450 / 3600000.0, 503161650 / 3600000.0 - 0.00004}},
        PastedCase{"marked text", "35°40'52.4\"N 139°46'1.6\"E", GeoPoint{kDmsLat, kDmsLon}},
        PastedCase{"marked text ignores services", "mapfan 35°40'52.4\"N 139°46'1.6\"E",
                   GeoPoint{kDmsLat, kDmsLon}},
        PastedCase{"marked text URL-escaped", "q=35%C2%B040'52.4%22N+139%C2%B046'1.6%22E",
                   GeoPoint{kDmsLat, kDmsLon}},
        PastedCase{"marked text with typographic apostrophes", "35°40’52.4\"N 139°46’1.6\"E",
                   GeoPoint{kDmsLat, kDmsLon}},
        PastedCase{"marked text, longitude first", "139°46'1.6\"E 35°40'52.4\"N",
                   GeoPoint{kDmsLat, kDmsLon}},
        PastedCase{"?MAP= form", "http://example.jp/map?MAP=E139.46.1.6N35.40.52.4&ZM=9",
                   GeoPoint{kDmsLat, kDmsLon - 0.00004}},
        PastedCase{"?MAP= form with its-mo", "its-mo ?MAP=E139.46.1.6N35.40.52.4",
                   fromTokyo(kDmsLat, kDmsLon - 0.00004)},
        PastedCase{"?MAP= longitude out of range", "?MAP=E646N5", std::nullopt},
        PastedCase{"?MAP= latitude out of range", "?MAP=E139.5N50", std::nullopt},
        PastedCase{"?MAP= bounds are exclusive", "?MAP=E150N35", std::nullopt},
        PastedCase{"3.5 reads as 35", "3.5,139.767125", GeoPoint{35, 139.767085}},
        PastedCase{"26.0 alone", "26.0", std::nullopt},
        PastedCase{"bounds are exclusive", "48.0,150.0", std::nullopt},
        PastedCase{"just inside the bounds", "47.9,149.9", GeoPoint{47.9, 149.9 - 0.00004}},
        PastedCase{"the later latitude wins", "35.1,36.2,139.5", GeoPoint{36.2, 139.5 - 0.00004}},
        PastedCase{"ten tokens are read", "1,2,3,4,5,6,7,8,35.5,139.5",
                   GeoPoint{35.5, 139.5 - 0.00004}},
        PastedCase{"tokens after the tenth separator are not", "1,2,3,4,5,6,7,8,9,35.5,139.5",
                   std::nullopt},
        PastedCase{"marks without any quote fall to tokens", "35°40'52.4N 139°46'1.6E",
                   std::nullopt},
        PastedCase{"first value without closing quote", "\"x\" 35°40'52.4N 139°46'1.6E",
                   std::nullopt},
        PastedCase{"letters between the marks", "35°4x'52.4\"N 139°46'1.6\"E", std::nullopt},
        PastedCase{"degree sign first", "°'\" 35.5,139.5", std::nullopt},
        PastedCase{"no numbers at all",
                   "ここに緯度経度を含むURLや文字列を貼り付けて追加ボタンを押してください",
                   std::nullopt}),
    [](const ::testing::TestParamInfo<PastedCase>& info) {
        // Test names may hold only letters, digits and underscores, so "26.0 alone" becomes
        // 26_0_alone. Names must also be unique: two descriptions that differ only in punctuation
        // would clash.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The counterpart to the table's "26.0 alone", which gives no point: one level lower the latitude
// found is still returned, with the longitude at zero. The service's name in the text would call
// for offset and conversion, but with half a pair neither is applied, hence the exact comparisons.
TEST(ClassicCoordinates, KeepsAValueFoundAloneWithoutOffsetOrTransform) {
    const GeoPoint half = ReadClassicCoordinates(QStringLiteral("mapfan 26.0"), kGoo);
    EXPECT_EQ(half.lat, 26.0);
    EXPECT_EQ(half.lon, 0.0);
}

TEST(ReadDmsPair, SetsOnlyTheValuesItRecognises) {
    // Start values that no text here contains, so an untouched variable can be told from one that
    // was set.
    double lat = 1, lon = 2;
    // There is no letter for the direction, so 139 must be taken as a longitude by its size.
    ReadDmsPair(QStringLiteral("139°46'1.6\""), lat, lon);
    EXPECT_EQ(lat, 1);
    EXPECT_NEAR(lon, kDmsLon, 1e-12);

    lat = 1, lon = 2;
    // Twelve degrees leave the longitude alone, and the latitude comes from the second value. That
    // one has no closing quote; its seconds end before the N.
    ReadDmsPair(QStringLiteral("12°0'0\" 35°40'52.4N"), lat, lon);
    EXPECT_NEAR(lat, kDmsLat, 1e-12) << "second value ends before the last character";
    EXPECT_EQ(lon, 2);

    lat = 1, lon = 2;
    // All three marks are there, but no digits between them.
    ReadDmsPair(QStringLiteral("N°'\""), lat, lon);
    EXPECT_EQ(lat, 1);
    EXPECT_EQ(lon, 2);
}

TEST(ServiceDatum, LaterMarkersSetTheDatumAndOnlyMapionTheOffset) {
    struct Case {
        const char* text;
        const char* key;
        double offset;
    } cases[] = {
        {"", "WGS", -0.00004},
        {"mapion", "WGS", 0},
        {"navitime", "JP", -0.00004},
        {"livedoor mapion", "JP", 0},
        {"chizulog", "JP", -0.00004},
        {"MAPFAN", "WGS", -0.00004},
        {"map.goo.ne.jp", "JP", -0.00004},
    };
    for (const Case& c : cases) {
        const ServiceDatum service = ServiceDatumOf(QString::fromUtf8(c.text), kGoo);
        EXPECT_EQ(service.datum, DatumFromKey(QString::fromUtf8(c.key))) << c.text;
        // An exact comparison of doubles works here because the offset is a fixed value, not the
        // outcome of a calculation.
        EXPECT_EQ(service.lonOffset, c.offset) << c.text;
    }
    // QString::contains is true for an empty string in any text, so an empty domain needs its own
    // check or each text would be taken for goo's.
    EXPECT_EQ(ServiceDatumOf(QStringLiteral("anything"), QString()).datum, DatumId::Wgs84)
        << "an empty goo domain matches nothing";
}

} // namespace
} // namespace pinwright
