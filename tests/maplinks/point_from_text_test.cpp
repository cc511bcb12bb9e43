// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/datum.h"
#include "maplinks/classic_reading.h"
#include "maplinks/point_from_text.h"
#include "maplinks/short_links.h"
#include "support/pasted_points.h"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>

namespace pinwright {
namespace {

using testing::dms;
using testing::fromTokyo;
using testing::kGoo;

// One pasted text and what must be read from it. The trailing shortLink may be left out of a case,
// so an entry without it also demands that the text is not reported as a short link.
struct AddressCase {
    // Becomes the last part of the test's name, so it has to be unique within the suite and made
    // of letters, digits and underscores only.
    const char* what;
    // UTF-8 bytes as typed in this source; some cases hold Japanese text, full-width digits or
    // prime marks, so the text must be converted with QString::fromUtf8.
    const char* text;
    std::optional<GeoPoint> expected; // nothing: no point
    bool shortLink = false;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of AddressCase. Without it a failing case would be shown as the raw bytes of the struct instead
// of the address.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.text;
}

// Carries no state of its own; it only ties the case type to the TEST_P body below, which runs
// once for each case of the instantiation.
class TodaysAddresses : public ::testing::TestWithParam<AddressCase> {};

// The short-link flag is checked first with EXPECT, so a wrong flag is reported together with a
// wrong point. The shape goes into the other messages because it tells which pattern claimed the
// text, which is the first thing to know when a new pattern takes over an address meant for
// another.
TEST_P(TodaysAddresses, GiveThePinnedPoint) {
    const AddressCase& c = GetParam();
    const PointReading reading = ReadPointFromText(QString::fromUtf8(c.text), kGoo);
    EXPECT_EQ(reading.shortLink, c.shortLink);
    // This has to be an ASSERT: point() is dereferenced below, and a reading without a point must
    // end the test here.
    ASSERT_EQ(reading.found(), c.expected.has_value()) << reading.shape.toStdString();
    if (c.expected) {
        // The tolerance absorbs rounding, yet keeps near points apart. In the first case the pin's
        // longitude is 139.7671248 and the centre's 139.7645445, a gap of about 0.00258 degrees,
        // so reading the centre by mistake fails. kStation and kDms differ by about 0.000014
        // degrees of latitude and cannot stand in for each other either.
        EXPECT_NEAR(reading.point()->lat, c.expected->lat, 1e-6) << reading.shape.toStdString();
        EXPECT_NEAR(reading.point()->lon, c.expected->lon, 1e-6) << reading.shape.toStdString();
    }
}

// Tokyo Station's place pin, and a map centre some way west of it.
const GeoPoint kStation{35.681236, 139.767125};
// The same place in degrees, minutes and seconds: 35 + 40/60 + 52.4/3600 is about 35.681222, and
// 139 + 46/60 + 1.6/3600 is about 139.767111.
const GeoPoint kDms{dms(35, 40, 52.4), dms(139, 46, 1.6)};

// Several addresses hold more than one candidate point, and the expected value settles which one
// counts: a marker or pushpin over the view, the goal over the start. The old Yahoo address
// without datum=wgs goes through fromTokyo, while the one with it is taken as it stands. NAVITIME
// numbers are thousandths of an arc second, so 128370891 / 3600000 is about 35.658581 degrees. The
// lambda at the end names each test after its what, which lets a single case be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(
    Sites, TodaysAddresses,
    ::testing::Values(
        AddressCase{"google_place_pin_wins_over_centre",
                    "https://www.google.com/maps/place/%E6%9D%B1%E4%BA%AC%E9%A7%85/"
                    "@35.6812362,139.7645445,17z/data=!3m1!4b1!4m6!3m5!1s0x60188bfbd89f700b:"
                    "0x277c49ba34ed38!8m2!3d35.6812362!4d139.7671248!16zL20vMDFfMnM?entry=ttu",
                    GeoPoint{35.6812362, 139.7671248}},
        AddressCase{
            "google_dropped_pin_with_dms_name",
            "https://www.google.com/maps/place/35%C2%B040'52.4%22N+139%C2%B046'01.6%22E/"
            "@35.6812255,139.7645362,17z/data=!3m1!4b1!4m4!3m3!8m2!3d35.681222!4d139.767111",
            GeoPoint{35.681222, 139.767111}},
        // A place page as the site shows it (The White House): the pin in
        // "data=" is the building, the "@" centre lies some way south.
        AddressCase{"google_place_page_abroad",
                    "https://www.google.com/maps/place/The+White+House++United+States/"
                    "@38.8864874,-77.0377681,15z/data=!4m6!3m5!1s0x89b7b7bcdecbb1df:"
                    "0x715969d86d0b76bf!8m2!3d38.8976763!4d-77.0365298!16zL20vMDgxc3E",
                    GeoPoint{38.8976763, -77.0365298}},
        AddressCase{"google_centre",
                    "https://www.google.com/maps/@35.6812362,139.7645445,17z?entry=ttu",
                    GeoPoint{35.6812362, 139.7645445}},
        AddressCase{"google_q", "https://www.google.co.jp/maps?q=35.681236,139.767125&z=17",
                    kStation},
        AddressCase{"google_q_with_plus", "https://maps.google.com/?q=35.681236,+139.767125",
                    kStation},
        AddressCase{"google_query_escaped_comma",
                    "https://www.google.com/maps/search/?api=1&query=35.681236%2C139.767125",
                    kStation},
        AddressCase{"google_ll", "http://maps.google.co.jp/maps?ll=35.681236,139.767125&z=16",
                    kStation},
        AddressCase{"google_place_coordinates",
                    "https://www.google.com/maps/place/35.681236,139.767125", kStation},
        AddressCase{"osm_marker_wins",
                    "https://www.openstreetmap.org/?mlat=35.681236&mlon=139.767125#map=15/35.67000/"
                    "139.75000",
                    kStation},
        AddressCase{"osm_view", "https://www.openstreetmap.org/#map=17/35.681236/139.767125",
                    kStation},
        AddressCase{"osm_view_escaped",
                    "https://www.openstreetmap.org/#map%3D17%2F35.681236%2F139.767125", kStation},
        AddressCase{"gsi_view",
                    "https://maps.gsi.go.jp/#16/35.681236/139.767125/"
                    "&base=std&ls=std&disp=1&vs=c1g1j0h0k0l0u0t0z0r0s0m0f1",
                    kStation},
        AddressCase{"apple_ll_with_dropped_pin",
                    "https://maps.apple.com/?ll=35.681236,139.767125&q=Dropped%20Pin&t=m",
                    kStation},
        AddressCase{
            "apple_coordinate",
            "https://maps.apple.com/place?coordinate=35.681236,139.767125&name=Marked%20Location",
            kStation},
        AddressCase{"apple_q", "https://maps.apple.com/?q=35.681236,139.767125", kStation},
        AddressCase{"bing_cp", "https://www.bing.com/maps?cp=35.681236~139.767125&lvl=16.0",
                    kStation},
        AddressCase{"bing_guide_example",
                    "https://bing.com/maps/default.aspx?cp=47.677797~-122.122013",
                    GeoPoint{47.677797, -122.122013}},
        AddressCase{"bing_cp_escaped_tilde",
                    "https://www.bing.com/maps?cp=35.681236%7E139.767125&lvl=16", kStation},
        AddressCase{
            "bing_pushpin_wins",
            "https://www.bing.com/maps?cp=35.6~139.7&lvl=11&sp=point.35.681236_139.767125_Tokyo",
            kStation},
        AddressCase{
            "yahoo_place",
            "https://map.yahoo.co.jp/place?lat=35.681236&lon=139.767125&zoom=17&maptype=basic",
            kStation},
        AddressCase{"yahoo_old_pl_tokyo", "http://map.yahoo.co.jp/pl?lat=35.678&lon=139.770&z=16",
                    fromTokyo(35.678, 139.770)},
        AddressCase{"yahoo_old_pl_wgs",
                    "http://map.yahoo.co.jp/pl?lat=35.681236&lon=139.767125&datum=wgs&z=16",
                    kStation},
        AddressCase{"yahoo_old_pl_dotted",
                    "http://map.yahoo.co.jp/pl?lat=35.40.52.4&lon=139.46.1.6&datum=wgs", kDms},
        AddressCase{"mapion_m2", "https://www.mapion.co.jp/m2/35.681236,139.767125,16", kStation},
        AddressCase{"mapion_old_m_tokyo", "http://www.mapion.co.jp/m/35.678_139.770_9/",
                    fromTokyo(35.678, 139.770)},
        AddressCase{"mapfan_c",
                    "https://mapfan.com/map?c=35.681236,139.767125,16&s=std,pc,ja&p=none",
                    kStation},
        AddressCase{"itsmo_maps",
                    "https://www.its-mo.com/maps/?lat=35.681236&lon=139.767125&zoom=16", kStation},
        AddressCase{"navitime_json",
                    "https://www.navitime.co.jp/maps/"
                    "routeResult?start=%7B%22lat%22%3A128452450%2C%22lon%22%3A503161650"
                    "%2C%22name%22%3A%22%E6%9D%B1%E4%BA%AC%E9%A7%85%22%7D&goal=%7B%22lon%22%"
                    "3A503083558%2C%22lat%22%3A128370891%7D",
                    GeoPoint{128370891 / 3600000.0, 503083558 / 3600000.0}},
        AddressCase{"japanese_dms", "北緯35度40分52.4秒 東経139度46分1.6秒", kDms},
        AddressCase{"japanese_dms_longitude_first", "東経139度46分1.6秒、北緯35度40分52.4秒", kDms},
        AddressCase{"japanese_dms_full_width", "３５度４０分５２．４秒　１３９度４６分１．６秒",
                    kDms},
        AddressCase{"japanese_dms_unmarked_reversed", "139度46分1.6秒 35度40分52.4秒", kDms},
        AddressCase{"dms_with_primes", "35°40′52.4″N 139°46′1.6″E", kDms},
        AddressCase{"southern_and_western", "南緯33度52分 西経151度12分",
                    GeoPoint{-dms(33, 52, 0), -dms(151, 12, 0)}},
        AddressCase{"short_google", "https://maps.app.goo.gl/Ab3dEf9hJk35L139", std::nullopt, true},
        AddressCase{"short_goo_gl", " https://goo.gl/maps/xYz12 ", std::nullopt, true},
        AddressCase{"short_yahoo", "https://yahoo.jp/Ab1Cd2", std::nullopt, true},
        AddressCase{"short_link_among_text", "東京駅はこちら https://maps.app.goo.gl/AbC",
                    std::nullopt, true},
        AddressCase{"short_link_with_coordinates",
                    "https://maps.app.goo.gl/AbC 35.681236,139.767125",
                    GeoPoint{35.681236, 139.767085}}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.what); });

// Whatever today's shapes and the bare pairs do not match reads exactly as
// the classic reading.
TEST(PointFromText, OtherTextKeepsTheClassicReading) {
    // These are near misses of the newer shapes: a word before the pair, only partly escaped text,
    // a broken minute such as 4x, a lone number, or more numbers than a pair needs. No expected
    // points are written down, because the classic reader supplies them at run time. The test
    // therefore pins agreement between the two readers, and a change to the classic reading moves
    // both sides.
    const char* texts[] = {
        "mapion 35.681236,139.767125",
        "mapfan 35.681236,139.767125",
        "mapion mapfan 35.681236,139.767125",
        "lat=128452450&lon=503161650",
        "35°40'52.4\"N 139°46'1.6\"E",
        "35%C2%B040'52.4%22N 139%C2%B046'1.6%22E",
        "35°40’52.4\"N 139°46’1.6\"E",
        "http://example.jp/map?MAP=E139.46.1.6N35.40.52.4",
        "26.0",
        "35.1,36.2,139.5",
        "1,2,3,4,5,6,7,8,9,35.5,139.5",
        "35°4x'52.4\"N 139°46'1.6\"E",
        "http://www.mapfan.com/index.cgi?lat=35.681236&lon=139.767125",
        "http://www.its-mo.com/z-128452450-503161650-16.htm",
        "http://map.goo.ne.jp/map.php?MAP=E139.46.1.6N35.40.52.4",
        "http://www.navitime.co.jp/?lat=35.681236&lon=139.767125",
    };
    for (const char* utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        // Both readers get the same text and the same kGoo, so a difference can only come from the
        // path taken inside ReadPointFromText.
        const GeoPoint classic = ReadClassicCoordinates(text, kGoo);
        const PointReading reading = ReadPointFromText(text, kGoo);
        // The classic reading is a plain GeoPoint with no way to say that a number is absent, so a
        // missing latitude or longitude is compared as 0, each on its own. Equality is exact,
        // without a tolerance. The extra parentheses are needed because the preprocessor would
        // otherwise split the macro argument at the comma inside the braces.
        EXPECT_EQ((GeoPoint{reading.lat.value_or(0), reading.lon.value_or(0)}), classic)
            << utf8 << " read as " << reading.shape.toStdString();
        EXPECT_FALSE(reading.shortLink) << utf8;
    }
}

// The notice is matched by one word, the Japanese for browser, so the rest of its wording can
// change freely. The two addresses after it guard against false alarms.
TEST(PointFromText, ShortLinkNoticeAsksForTheFullAddress) {
    EXPECT_TRUE(ShortLinkNotice().contains(QStringLiteral("ブラウザ")));
    EXPECT_FALSE(ContainsShortLink(QStringLiteral("https://www.google.com/maps/@35.6,139.7,17z")));
    // The host ends in the letters goo.gl but is a different host, so a plain substring search for
    // the short host would wrongly accept it.
    EXPECT_FALSE(ContainsShortLink(QStringLiteral("https://notgoo.gl/x")));
}

} // namespace
} // namespace pinwright

namespace pinwright {
namespace {

// The source is compared as a whole string, since it is wording rather than a code. Two sites may
// share a coordinate pattern yet must be told apart here. The last two cases give no point, and
// their source is empty, for the short link as well.
TEST(PointFromText, SaysWhatItReadInWords) {
    const struct {
        const char* text;
        const char* source;
    } cases[] = {
        {"https://www.google.co.jp/maps/@35.681236,139.767125,17z", "Googleマップのアドレス"},
        {"https://maps.gsi.go.jp/#16/35.681236/139.767125/", "地理院地図のアドレス"},
        {"https://www.bing.com/maps?cp=35.681236~139.767125", "Bingマップのアドレス"},
        {"北緯35度40分52.4秒 東経139度46分1.6秒", "度分秒の文字列"},
        {"35.681236,139.767125", "緯度経度の文字列"},
        {"no point here", ""},
        {"https://maps.app.goo.gl/Ab3dEf9hJk", ""},
    };
    for (const auto& c : cases) {
        const PointReading reading = ReadPointFromText(QString::fromUtf8(c.text), kGoo);
        // A null QString and an empty one compare equal, so the cases with "" accept either.
        EXPECT_EQ(reading.source, QString::fromUtf8(c.source)) << c.text;
    }
}

// Names are decoded and trimmed: %20+Tokyo%20+ becomes Tokyo with spaces on both sides, then plain
// Tokyo. A name that is itself a coordinate is dropped, whether it is a pair, the single number
// 35.68 or degrees with minutes and seconds. The OpenStreetMap address has a q= that is ignored,
// and the last text has a place path but no site in front of it.
TEST(PointFromText, APlaceNameComesOnlyFromSitesThatCarryOne) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"https://www.google.com/maps/place/%E6%9D%B1%E4%BA%AC%E9%A7%85/@35.68,139.76,17z",
         "東京駅"},
        {"https://www.google.com/maps/place/Tokyo+Station/@35.68,139.76,17z", "Tokyo Station"},
        {"https://www.google.com/maps/place/%20+Tokyo%20+/@35.68,139.76,17z", "Tokyo"},
        {"https://www.google.com/maps/place/35.68,139.76/@35.68,139.76,17z", ""},
        {"https://www.google.com/maps/place/35.68/@35.68,139.76,17z", ""},
        {"https://www.google.com/maps/place/35%C2%B040'52.4%22N+139%C2%B046'01.6%22E/"
         "@35.68,139.76,17z",
         ""},
        {"https://www.google.com/maps/@35.68,139.76,17z", ""},
        {"https://maps.apple.com/?q=Caf%C3%A9+Tokyo&ll=35.68,139.76", "Café Tokyo"},
        {"https://maps.apple.com/?ll=35.68,139.76&q=%E6%9D%B1%E4%BA%AC%E9%A7%85", "東京駅"},
        {"https://maps.apple.com/?q=35.68,139.76", ""},
        {"https://www.openstreetmap.org/?mlat=35.68&mlon=139.76&q=Name", ""},
        {"35.68,139.76 /maps/place/Name/", ""},
    };
    for (const auto& c : cases) {
        const PointReading reading = ReadPointFromText(QString::fromUtf8(c.text), kGoo);
        // Every case here has a point, so an empty name means that the name was left out, not that
        // the reading failed.
        EXPECT_TRUE(reading.found()) << c.text;
        EXPECT_EQ(reading.placeName, QString::fromUtf8(c.name)) << c.text;
    }
}

} // namespace
} // namespace pinwright
