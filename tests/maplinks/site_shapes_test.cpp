// SPDX-License-Identifier: GPL-3.0-or-later
// Every site shape read exactly: the point the address means (the pin over
// the centre, the destination of a directions link), the label it carries
// and what the reading says it recognised. The shapes are those of each
// site's own documentation of its URL parameters, named in each case.
#include "maplinks/point_from_text.h"
#include "support/pasted_points.h"

#include <gtest/gtest.h>
#include <optional>

namespace pinwright {
namespace {

using testing::kGoo;

struct ShapeCase {
    const char* what;
    const char* text;
    std::optional<GeoPoint> expected; // nothing: the shape names no point
    const char* name = "";
    const char* description = nullptr; // checked when given
    double tolerance = 1e-6;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.text;
}

class SiteShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SiteShapes, GiveThePointTheAddressMeans) {
    const ShapeCase& c = GetParam();
    const PointReading reading = ReadPointFromText(QString::fromUtf8(c.text), kGoo);
    ASSERT_EQ(reading.found(), c.expected.has_value())
        << reading.shape.toStdString() << " / " << reading.description.toStdString();
    if (c.expected) {
        EXPECT_EQ(reading.kind, RecognitionKind::Point);
        EXPECT_NEAR(reading.point()->lat, c.expected->lat, c.tolerance)
            << reading.shape.toStdString();
        EXPECT_NEAR(reading.point()->lon, c.expected->lon, c.tolerance)
            << reading.shape.toStdString();
    } else {
        // Recognised, but no point: never the centre or another number.
        EXPECT_EQ(reading.kind, RecognitionKind::NoPoint);
        EXPECT_FALSE(reading.lat.has_value());
        EXPECT_FALSE(reading.lon.has_value());
        EXPECT_FALSE(reading.description.isEmpty());
    }
    EXPECT_EQ(reading.placeName, QString::fromUtf8(c.name));
    if (c.description) {
        EXPECT_EQ(reading.description, QString::fromUtf8(c.description));
    }
}

// Tokyo Station, Osaka Castle and a map centre between them.
const GeoPoint kStation{35.681236, 139.767125};
const GeoPoint kCastle{34.687315, 135.526201};

INSTANTIATE_TEST_SUITE_P(
    Google, SiteShapes,
    ::testing::Values(
        // Maps URLs guide: directions with api=1, destination as a pair.
        ShapeCase{"dir_api_destination",
                  "https://www.google.com/maps/dir/?api=1&origin=35.681236,139.767125&"
                  "destination=34.687315%2C135.526201&travelmode=driving",
                  kCastle, "", "Google マップの経路: 目的地"},
        // Maps URLs guide: directions with api=1, destination as a name only.
        ShapeCase{"dir_api_named_destination",
                  "https://www.google.com/maps/dir/?api=1&origin=35.681236,139.767125&"
                  "destination=Osaka+Castle",
                  std::nullopt},
        // Directions page: stops in the path, the map centre after "@".
        ShapeCase{"dir_path_pairs",
                  "https://www.google.com/maps/dir/35.681236,139.767125/34.687315,135.526201/"
                  "@35.2,137.6,8z",
                  kCastle, "", "Google マップの経路: 目的地"},
        // Directions page with named stops: their points in data=!1d<lon>!2d<lat>.
        ShapeCase{
            "dir_path_named_stops",
            "https://www.google.com/maps/dir/%E6%9D%B1%E4%BA%AC%E9%A7%85/"
            "%E5%A4%A7%E9%98%AA%E5%9F%8E/@35.2,137.6,8z/data=!3m1!4b1!4m13!4m12!1m5!1m1!1s0x0:"
            "0x1!2m2!1d139.767125!2d35.681236!1m5!1m1!1s0x0:0x2!2m2!1d135.526201!2d34.687315",
            kCastle, "大阪城"},
        // Directions page whose named destination has no point in data=.
        ShapeCase{
            "dir_path_named_without_data",
            "https://www.google.com/maps/dir/35.681236,139.767125/Osaka+Castle/@35.2,137.6,8z",
            std::nullopt},
        // Three stops: the last is the destination.
        ShapeCase{"dir_path_via",
                  "https://www.google.com/maps/dir/35.1,136.9/35.681236,139.767125/"
                  "34.687315,135.526201/",
                  kCastle},
        // Older maps.google.* directions: saddr= and daddr= with "+to:" stops.
        ShapeCase{"daddr_with_stops",
                  "https://maps.google.com/maps?saddr=35.681236,139.767125&daddr=35.1,136.9+to:"
                  "34.687315,135.526201",
                  kCastle},
        // Maps URLs guide: a map view, "@?api=1&map_action=map&center=".
        ShapeCase{
            "map_action_center",
            "https://www.google.com/maps/@?api=1&map_action=map&center=34.687315%2C135.526201&"
            "zoom=12",
            kCastle, "", "Google マップの地図の中心"},
        // Place page: the pin !3d!4d wins over the centre, the place name is kept.
        ShapeCase{"place_pin_over_centre",
                  "https://www.google.com/maps/place/%E5%A4%A7%E9%98%AA%E5%9F%8E/"
                  "@34.6873153,135.5236261,17z/data=!3m1!4b1!4m6!3m5!1s0x0:0x0!8m2!3d34.687315!"
                  "4d135.526201",
                  kCastle, "大阪城", "Google マップの地点"},
        // Older q= with a label in brackets.
        ShapeCase{"q_with_label", "https://maps.google.com/?q=35.681236,139.767125(東京駅)",
                  kStation, "東京駅"},
        // Older q=NAME beside ll=: the search text names the point.
        ShapeCase{"q_name_with_ll",
                  "https://maps.google.co.jp/maps?q=Tokyo+Station&ll=35.681236,139.767125",
                  kStation, "Tokyo Station"}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    OpenStreetMapAndOsmAnd, SiteShapes,
    ::testing::Values(
        // Directions page: route=start;destination, the map view in #map=.
        ShapeCase{"osm_directions",
                  "https://www.openstreetmap.org/directions?engine=fossgis_osrm_car&route="
                  "35.681236%2C139.767125%3B34.687315%2C135.526201#map=8/35.2/137.6",
                  kCastle, "", "OpenStreetMap の経路: 目的地"},
        // Short link (wiki "Shortlink"): the point is in the code, zoom 9.
        ShapeCase{"osm_go_code", "http://osm.org/go/0EEQjE--",
                  GeoPoint{51.510772705078125, 0.054931640625}, "", "OpenStreetMap の短縮リンク"},
        // Short link with a marker ("?m"), zoom 17.
        ShapeCase{"osm_go_code_marker", "https://osm.org/go/0Ik3VNr_A-?m",
                  GeoPoint{46.05141, 14.50604}, "", nullptr, 1e-4},
        // Short link on the site's own domain.
        ShapeCase{"openstreetmap_org_go_code", "https://www.openstreetmap.org/go/0GAjIv8h",
                  GeoPoint{50.671530961990356, 6.09715461730957}, "", nullptr, 1e-4},
        // OsmAnd share link: the pin over the view in the fragment.
        ShapeCase{"osmand_pin", "https://osmand.net/map?pin=34.687315,135.526201#15/35.2/137.6",
                  kCastle, "", "OsmAnd のピン"},
        // OsmAnd older go link.
        ShapeCase{"osmand_go", "https://osmand.net/go?lat=34.687315&lon=135.526201&z=16", kCastle},
        // OsmAnd view alone.
        ShapeCase{"osmand_view", "https://osmand.net/map#15/34.687315/135.526201", kCastle}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    AppleBingDuckDuckGo, SiteShapes,
    ::testing::Values(
        // Apple Map Links: daddr= is the destination.
        ShapeCase{"apple_daddr",
                  "https://maps.apple.com/?saddr=35.681236,139.767125&daddr=34.687315,135.526201",
                  kCastle, "", "Apple マップの経路: 目的地"},
        // maps.apple.com /directions?destination=.
        ShapeCase{"apple_directions_destination",
                  "https://maps.apple.com/directions?source=35.681236,139.767125&destination="
                  "34.687315%2C135.526201&mode=driving",
                  kCastle},
        // Apple Map Links: sll= is where a search is done.
        ShapeCase{"apple_sll", "https://maps.apple.com/?sll=34.687315,135.526201&z=10&t=s", kCastle,
                  "", "Apple マップの検索位置"},
        // Apple Map Links: q=NAME names the point at ll=.
        ShapeCase{"apple_q_name_ll",
                  "https://maps.apple.com/?q=%E5%A4%A7%E9%98%AA%E5%9F%8E&ll=34.687315,135.526201",
                  kCastle, "大阪城"},
        // Bing custom map URL: a route rtp=pos.…~pos.…, the last stop.
        ShapeCase{"bing_route",
                  "https://www.bing.com/maps?rtp=pos.35.681236_139.767125_Tokyo~pos.34.687315_"
                  "135.526201_Osaka+Castle&cp=35.2~137.6&lvl=8",
                  kCastle, "Osaka Castle", "Bing マップの経路: 目的地"},
        // Bing route whose destination is an address only.
        ShapeCase{"bing_route_address",
                  "https://www.bing.com/maps?rtp=pos.35.681236_139.767125~adr.Osaka&cp=35.2~137.6",
                  std::nullopt},
        // Bing pushpin sp=point.lat_lon_title: the title names it.
        ShapeCase{"bing_pushpin_title",
                  "https://www.bing.com/maps?cp=35.2~137.6&sp=point.34.687315_135.526201_"
                  "Osaka%20Castle",
                  kCastle, "Osaka Castle", "Bing マップのピン"},
        // DuckDuckGo maps: the query is the pair.
        ShapeCase{"duckduckgo_query", "https://duckduckgo.com/?q=34.687315%2C135.526201&iaxm=maps",
                  kCastle}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    WazeAndHere, SiteShapes,
    ::testing::Values(
        // Waze Deep Links guide: navigate to ll=.
        ShapeCase{"waze_ul_ll",
                  "https://www.waze.com/ul?ll=34.68731500%2C135.52620100&navigate=yes&zoom=17",
                  kCastle, "", "Waze の地点"},
        // Waze Deep Links: q= search naming the point at ll=.
        ShapeCase{"waze_q_ll", "https://waze.com/ul?q=Osaka%20Castle&ll=34.687315,135.526201",
                  kCastle, "Osaka Castle"},
        // Live Map directions: to=ll.lat,lon, from= the start.
        ShapeCase{"waze_live_map_directions",
                  "https://www.waze.com/ja/live-map/directions?from=ll.35.681236%2C139.767125&"
                  "to=ll.34.687315%2C135.526201",
                  kCastle, "", "Waze の経路: 目的地"},
        // Live Map directions to a place id only.
        ShapeCase{"waze_directions_place", "https://www.waze.com/live-map/directions?to=place.w.1",
                  std::nullopt},
        // Shared place: ul/h<geohash>; the Wikipedia example hash "ezs42".
        ShapeCase{"waze_geohash", "https://waze.com/ul/hezs42", GeoPoint{42.605, -5.603}, "",
                  "Waze の共有リンク", 0.03},
        // HERE WeGo map view: ?map=lat,lon,zoom,style.
        ShapeCase{"here_map", "https://wego.here.com/?map=34.687315,135.526201,15,normal", kCastle,
                  "", "HERE WeGo の地図の中心"},
        // HERE WeGo place link: base64 fields with lat, lon and the name n=.
        ShapeCase{"here_place",
                  "https://wego.here.com/p/s-Yz1sYW5kbWFyaztsYXQ9MzUuNjgxMjQ7bG9uPTEzOS43NjcxMjtu"
                  "PeadseS6rOmnhTtoPTFhMmI=",
                  GeoPoint{35.68124, 139.76712}, "東京駅", "HERE WeGo の場所"},
        // HERE WeGo place link without coordinates in its code.
        ShapeCase{"here_place_without_point",
                  "https://wego.here.com/p/s-Yz1hZGRyZXNzO249VG9reW8=", std::nullopt}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    JapaneseSites, SiteShapes,
    ::testing::Values(
        // Yahoo!地図 route page: toLat/toLon beside fromLat/fromLon.
        ShapeCase{"yahoo_route",
                  "https://map.yahoo.co.jp/route/car?from=%E6%9D%B1%E4%BA%AC%E9%A7%85&fromLat="
                  "35.681236&fromLon=139.767125&to=%E5%A4%A7%E9%98%AA%E5%9F%8E&toLat=34.687315&"
                  "toLon=135.526201",
                  kCastle, "", "Yahoo!地図の経路: 目的地"},
        // NAVITIME route: the goal object, not the start.
        ShapeCase{
            "navitime_route_goal",
            "https://www.navitime.co.jp/maps/routeResult?start=%7B%22lat%22%3A128452450%2C%"
            "22lon%22%3A503161650%7D&goal=%7B%22lat%22%3A124874334%2C%22lon%22%3A487894323%2C%"
            "22name%22%3A%22%E5%A4%A7%E9%98%AA%E5%9F%8E%22%7D",
            GeoPoint{124874334 / 3600000.0, 487894323 / 3600000.0}, "大阪城",
            "NAVITIME の経路: 目的地"},
        // NAVITIME surroundings: aroundResult?lat&lon in degrees.
        ShapeCase{"navitime_around",
                  "https://www.navitime.co.jp/maps/aroundResult?lat=34.687315&lon=135.526201",
                  kCastle}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    GeoUris, SiteShapes,
    ::testing::Values(
        // RFC 5870: lat,lon.
        ShapeCase{"geo_plain", "geo:34.687315,135.526201", kCastle, "", "geo: アドレスの地点"},
        // RFC 5870: crs and uncertainty parameters.
        ShapeCase{"geo_crs_u", "geo:34.687315,135.526201;crs=wgs84;u=30", kCastle},
        // RFC 5870: altitude.
        ShapeCase{"geo_altitude", "geo:34.687315,135.526201,35", kCastle},
        // Android's q= pin with a label over a 0,0 path.
        ShapeCase{"geo_q_label", "geo:0,0?q=34.687315,135.526201(大阪城)", kCastle, "大阪城",
                  "geo: アドレスのピン"},
        // The q= pin wins over the path.
        ShapeCase{"geo_q_over_path", "geo:35.681236,139.767125?q=34.687315,135.526201", kCastle},
        // Another coordinate system: refused, not guessed from its numbers.
        ShapeCase{"geo_other_crs", "geo:34.687315,135.526201;crs=jgd2011", std::nullopt},
        // A search by name alone.
        ShapeCase{"geo_q_name_only", "geo:0,0?q=Osaka+Castle", std::nullopt}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.what); });

TEST(SiteShapes, ShortLinksThatNeedTheNetworkAreNotFollowed) {
    for (const char* text :
         {"https://maps.app.goo.gl/Ab3dEf9hJk35L139", "https://goo.gl/maps/xYz12",
          "https://maps.apple/p/AbCdEf.gH", "https://yahoo.jp/Ab1Cd2"}) {
        const PointReading reading = ReadPointFromText(QString::fromUtf8(text), kGoo);
        EXPECT_EQ(reading.kind, RecognitionKind::ShortLink) << text;
        EXPECT_TRUE(reading.shortLink) << text;
        EXPECT_FALSE(reading.found()) << text;
        EXPECT_TRUE(reading.description.contains(QStringLiteral("短縮URL"))) << text;
    }
}

} // namespace
} // namespace pinwright
