// SPDX-License-Identifier: GPL-3.0-or-later
// Pasted coordinate texts: a bare pair is read as written; a line with
// several pairs gives none of them; words beside a pair name the point; a
// point outside Japan is flagged.
#include "maplinks/classic_reading.h"
#include "maplinks/exact_coordinate_text.h"
#include "maplinks/pasted_point_texts.h"
#include "maplinks/point_from_text.h"
#include "support/pasted_points.h"

#include <gtest/gtest.h>
#include <optional>

namespace pinwright {
namespace {

using testing::dms;
using testing::kGoo;

struct ExactCase {
    const char* text;
    std::optional<GeoPoint> expected; // nothing: not a bare pair
};

TEST(ExactCoordinateText, ABarePairIsReadAsWritten) {
    const ExactCase cases[] = {
        // Decimal degrees as Google Maps copies them.
        {"34.702485, 135.495951", GeoPoint{34.702485, 135.495951}},
        {"35.681236,139.767125", GeoPoint{35.681236, 139.767125}},
        // Hemisphere letters before, after, and with blanks between.
        {"N43.068661 E141.350755", GeoPoint{43.068661, 141.350755}},
        {"33.590355N, 130.401716E", GeoPoint{33.590355, 130.401716}},
        {"E141.350755 N43.068661", GeoPoint{43.068661, 141.350755}},
        {"33.8568 S 151.2153 E", GeoPoint{-33.8568, 151.2153}},
        // Degrees and decimal minutes, as GPS receivers show them.
        {"N 34° 41.245', E 135° 31.572'", GeoPoint{34 + 41.245 / 60, 135 + 31.572 / 60}},
        {"34 41.245 135 31.572", GeoPoint{34 + 41.245 / 60, 135 + 31.572 / 60}},
        // Degrees, minutes and seconds with the marks people type.
        {"35°40'52.4\"N 139°46'1.6\"E", GeoPoint{dms(35, 40, 52.4), dms(139, 46, 1.6)}},
        {"35°40′52.4″N 139°46′1.6″E", GeoPoint{dms(35, 40, 52.4), dms(139, 46, 1.6)}},
        {"35°40'52.4N 139°46'1.6E", GeoPoint{dms(35, 40, 52.4), dms(139, 46, 1.6)}},
        {"35 40 52.4 139 46 1.6", GeoPoint{dms(35, 40, 52.4), dms(139, 46, 1.6)}},
        {"S0 08'02.4\" W78 28'04.8\"", GeoPoint{-dms(0, 8, 2.4), -dms(78, 28, 4.8)}},
        // Full-width digits and punctuation.
        {"３４．６９３７３８，１３５．５０２１６５", GeoPoint{34.693738, 135.502165}},
        // Negative values; semicolon and slash separators.
        {"-33.8568; 151.2153", GeoPoint{-33.8568, 151.2153}},
        {"40.7128 / -74.0060", GeoPoint{40.7128, -74.006}},
        // Any valid WGS84 point: Ishigaki, outside the classic ranges.
        {"24.3400, 124.1560", GeoPoint{24.34, 124.156}},
        {"35°N 139°E", GeoPoint{35, 139}},
        // Not a bare pair.
        {"35.681236", std::nullopt},
        {"35.1,36.2,139.5", std::nullopt},
        {"東京タワー 35.658581, 139.745433", std::nullopt},
        {"N35.6 N139.7", std::nullopt},
        {"91.0, 139.0", std::nullopt},
        {"35 61 139 46", std::nullopt},     // 61 minutes
        {"35.5 40 139.5 46", std::nullopt}, // minutes after decimal degrees
        {"-35.6 S, 139.7", std::nullopt},   // a sign and a southern letter
        {"0,0", std::nullopt},
        // Two whole numbers without marks or letters: a fraction or a count.
        {"1/2", std::nullopt},
        {"35, 139", std::nullopt},
        {"N35 E139", GeoPoint{35, 139}},
    };
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<GeoPoint> read = ReadExactCoordinatePair(QString::fromUtf8(c.text));
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_NEAR(read->lat, c.expected->lat, 1e-9);
            EXPECT_NEAR(read->lon, c.expected->lon, 1e-9);
        }
    }
}

// A bare pair takes no correction and no service datum; the same numbers
// with other words keep the classic reading to the bit.
TEST(ExactCoordinateText, OnlyBarePairsLeaveTheClassicReading) {
    const struct {
        const char* text;
        bool exact;
    } cases[] = {
        {"35.681236,139.767125", true},
        {"  35.681236 , 139.767125  ", true},
        {"mapion 35.681236,139.767125", false},
        {"mapfan 35.681236,139.767125", false},
        {"場所 35.681236,139.767125", false},
        {"lat=35.681236&lon=139.767125", false},
        {"http://example.jp/map?MAP=E139.46.1.6N35.40.52.4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const PointReading reading = ReadPointFromText(text, kGoo);
        ASSERT_TRUE(reading.found());
        if (c.exact) {
            EXPECT_EQ(*reading.point(), *ReadExactCoordinatePair(text));
            EXPECT_NE(*reading.point(), *ReadClassicPoint(text, kGoo));
        } else {
            EXPECT_EQ(*reading.point(), *ReadClassicPoint(text, kGoo));
        }
    }
}

TEST(SeveralPairs, ALineWithSeveralPointsAddsNoneAndListsThem) {
    const struct {
        const char* text;
        std::vector<GeoPoint> points; // empty: one point is read
    } cases[] = {
        // Two pairs: the classic reading would mix them.
        {"35.681236,139.767125 34.687315,135.526201",
         {{35.681236, 139.767085}, {34.687315, 135.526161}}},
        {"from 35.6,139.7 to 35.7,139.8", {{35.6, 139.69996}, {35.7, 139.79996}}},
        // Milliseconds of arc count as well.
        {"a=128452450&b=503161650&c=124874334&d=487894323",
         {{128452450 / 3600000.0, 503161650 / 3600000.0 - 0.00004},
          {124874334 / 3600000.0, 487894323 / 3600000.0 - 0.00004}}},
        // Marked degrees, minutes and seconds: two points, no correction.
        {"35°40'52.4\"N 139°46'1.6\"E から 34°41'14.3\"N 135°31'34.3\"E",
         {{dms(35, 40, 52.4), dms(139, 46, 1.6)}, {dms(34, 41, 14.3), dms(135, 31, 34.3)}}},
        // The same point twice (under a metre apart) is one point.
        {"35.681236,139.767125 35.681237,139.767126", {}},
        // One marked pair.
        {"東京駅 35°40'52.4\"N 139°46'1.6\"E", {}},
        // A latitude replaced before its longitude is still one pair.
        {"35.1,36.2,139.5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PointReading reading = ReadPointFromText(QString::fromUtf8(c.text), kGoo);
        if (c.points.empty()) {
            EXPECT_TRUE(reading.found());
            EXPECT_EQ(reading.kind, RecognitionKind::Point);
            continue;
        }
        EXPECT_FALSE(reading.found());
        EXPECT_FALSE(reading.lat.has_value());
        ASSERT_EQ(reading.kind, RecognitionKind::SeveralPoints);
        ASSERT_EQ(reading.points.size(), c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(reading.points[i].lat, c.points[i].lat, 1e-9);
            EXPECT_NEAR(reading.points[i].lon, c.points[i].lon, 1e-9);
        }
    }
}

TEST(SeveralPairs, ASiteShapeThatNamesItsPointIsTaken) {
    const PointReading reading = ReadPointFromText(
        QStringLiteral(
            "https://www.google.com/maps/dir/35.681236,139.767125/34.687315,135.526201/"),
        kGoo);
    ASSERT_EQ(reading.kind, RecognitionKind::Point);
    EXPECT_EQ(*reading.point(), (GeoPoint{34.687315, 135.526201}));
}

TEST(PastedNames, WordsBesideThePairNameThePoint) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"東京タワー 35.658581, 139.745433", "東京タワー"},
        {"35.658581, 139.745433 (東京タワー)", "東京タワー"},
        {"Tokyo Tower: N35.658581 E139.745433 ", "Tokyo Tower"},
        {"35.658581, 139.745433", ""},
        {"mapion 35.658581,139.745433", ""},
        {"lat=35.658581&lon=139.745433", ""},
        {"35°39'30.9\"N 139°44'43.6\"E", ""},
    };
    for (const auto& c : cases) {
        const PointReading reading = ReadPointFromText(QString::fromUtf8(c.text), kGoo);
        EXPECT_TRUE(reading.found()) << c.text;
        EXPECT_EQ(reading.placeName, QString::fromUtf8(c.name)) << c.text;
    }
}

TEST(PastedNames, APointOutsideJapanIsFlagged) {
    const struct {
        const char* text;
        bool outside;
    } cases[] = {
        {"35.681236,139.767125", false}, {"24.3400, 124.1560", false}, // Ishigaki
        {"20.0, 122.0", false},                                        // the corner is inside
        {"-33.8568, 151.2153", true},                                  // Sydney
        {"46.5, 142.0", true},                                         // north of the extent
        {"geo:51.5,-0.12", true},                                      // London
        {"no point here", false},
    };
    for (const auto& c : cases) {
        const PointReading reading = ReadPointFromText(QString::fromUtf8(c.text), kGoo);
        EXPECT_EQ(reading.outsideJapan(), c.outside) << c.text;
    }
}

TEST(PastedPointTexts, SayWhatHappened) {
    const QString several = SeveralPointsText({{35.6, 139.7}, {-33.8568, 151.2153}});
    EXPECT_TRUE(several.contains(QStringLiteral("35.600000,139.700000"))) << several.toStdString();
    EXPECT_TRUE(several.contains(QStringLiteral("-33.856800,151.215300")));
    EXPECT_TRUE(several.contains(QStringLiteral("2 地点")));
    EXPECT_TRUE(
        OutsideJapanText({-33.8568, 151.2153}).contains(QStringLiteral("-33.856800,151.215300")));
    EXPECT_EQ(PastedLinesSummaryText(3, 0), QStringLiteral("3 地点を追加しました"));
    EXPECT_EQ(PastedLinesSummaryText(3, 2),
              QStringLiteral("3 地点を追加しました (地点のない行: 2 行)"));
}

TEST(PastedPointTexts, NoPointAddedSaysWhy) {
    const struct {
        const char* text;
        const char* contains;
    } cases[] = {
        {"35.6,139.7 35.7,139.8", "35.700000,139.799960"},
        {"https://maps.app.goo.gl/Ab3dEf9hJk", "短縮URL"},
        {"https://www.google.com/maps/dir/?api=1&destination=Osaka+Castle",
         "Google マップの経路: 目的地に緯度経度がありません"},
        {"geo:35.6,139.7;crs=jgd2011", "jgd2011"},
        {"no point here", "緯度経度が見つかりませんでした"},
    };
    for (const auto& c : cases) {
        const QString said = NoPointAddedText(ReadPointFromText(QString::fromUtf8(c.text), kGoo));
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.contains))) << said.toStdString();
        EXPECT_FALSE(said.contains(u'\n')) << c.text;
    }
}

} // namespace
} // namespace pinwright
