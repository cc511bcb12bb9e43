// SPDX-License-Identifier: GPL-3.0-or-later
// A coordinate pair with words before or after it keeps the classic reading
// wherever that reading finds the same place, and is read as written where
// it finds another place or none; the words name the point. What is not one
// pair is read as before (the classic reading, the several-pairs refusal,
// the site shapes).
#include "maplinks/classic_reading.h"
#include "maplinks/exact_coordinate_text.h"
#include "maplinks/point_from_text.h"
#include "maplinks/recogniser_list.h"
#include "support/pasted_points.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace pinwright {
namespace {

using testing::dms;
using testing::kGoo;

// What reads the line.
enum class ReadBy { Exact, Classic, SeveralPairs, Site, Nothing };

struct WordsCase {
    const char* text;
    ReadBy readBy;
    std::optional<GeoPoint> point; // Exact and Site: the point expected
    const char* name;              // Exact: the point's name
};

const GeoPoint kOsakaCastleDdm{34 + 41.245 / 60, 135 + 31.572 / 60};
const GeoPoint kOsakaCastle{34.687417, 135.5262};
const GeoPoint kOsakaCastleDms{dms(34, 41, 14.7), dms(135, 31, 34.3)};

const WordsCase kWordsCases[] = {
    // Degrees and decimal minutes, alone and with words on either side.
    {"N 34° 41.245', E 135° 31.572'", ReadBy::Exact, kOsakaCastleDdm, ""},
    {"N 34° 41.245', E 135° 31.572' 大阪城", ReadBy::Exact, kOsakaCastleDdm, "大阪城"},
    {"大阪城 N 34° 41.245', E 135° 31.572'", ReadBy::Exact, kOsakaCastleDdm, "大阪城"},
    {"N 34° 41.245', E 135° 31.572' osaka", ReadBy::Exact, kOsakaCastleDdm, "osaka"},
    {"34°41.245'N 135°31.572'E 大阪城", ReadBy::Exact, kOsakaCastleDdm, "大阪城"},
    // Decimal degrees and seconds beside words: the classic reading finds
    // the same place (its small correction included) and keeps the line.
    {"34.687417, 135.5262 大阪城", ReadBy::Classic, std::nullopt, "大阪城"},
    {"大阪城 34.687417, 135.5262", ReadBy::Classic, std::nullopt, "大阪城"},
    {"N 34.687417, E 135.5262 大阪城", ReadBy::Classic, std::nullopt, "大阪城"},
    {"N 34° 41' 14.7\", E 135° 31' 34.3\" 大阪城", ReadBy::Classic, std::nullopt, "大阪城"},
    {"「大阪城」: 34.687417, 135.5262", ReadBy::Classic, std::nullopt, "大阪城"},
    {"34.687417,135.5262、大阪城", ReadBy::Classic, std::nullopt, "大阪城"},
    {"34.687417N, 135.5262E大阪城", ReadBy::Classic, std::nullopt, "大阪城"},
    // Where the classic reading finds another place or none, the pair as
    // written: full-width digits, a point outside its ranges.
    {"３４．６８７４１７，１３５．５２６２　大阪城", ReadBy::Exact, kOsakaCastle, "大阪城"},
    {"Sydney -33.8568, 151.2153", ReadBy::Exact, GeoPoint{-33.8568, 151.2153}, "Sydney"},
    // Prose with words between the numbers: the classic reading, as ever.
    {"緯度35.681236 経度139.767125", ReadBy::Classic, std::nullopt, ""},
    {"東京駅は 35.681236 と 139.767125", ReadBy::Classic, std::nullopt, ""},
    // A service's name or an address beside the pair steers the classic reading.
    {"mapion 35.681236,139.767125", ReadBy::Classic, std::nullopt, ""},
    {"mapfan 35.681236,139.767125", ReadBy::Classic, std::nullopt, ""},
    {"大阪城 http://example.jp/map?ll=34.687417,135.5262", ReadBy::Classic, std::nullopt, ""},
    // A number of the words is not taken into the pair.
    {"No.1 34.687417, 135.5262", ReadBy::Classic, std::nullopt, ""},
    {"Gate 2 34.687417, 135.5262", ReadBy::Classic, std::nullopt, ""},
    {"Gate 2 34 135 5", ReadBy::Classic, std::nullopt, ""},
    // Two whole numbers are no pair, with words or without.
    {"35, 139 番地", ReadBy::Classic, std::nullopt, ""},
    {"1/2 cup", ReadBy::Nothing, std::nullopt, ""},
    {"1/2", ReadBy::Nothing, std::nullopt, ""},
    // Several pairs on a line, words or not: none is taken.
    {"大阪城 34.687417,135.5262 東京駅 35.681236,139.767125", ReadBy::SeveralPairs, std::nullopt,
     ""},
    {"34.687417,135.5262 35.681236,139.767125 大阪城", ReadBy::SeveralPairs, std::nullopt, ""},
    // A site's address with a name beside it goes to the site.
    {"大阪城 https://www.google.com/maps/@34.687417,135.5262,17z", ReadBy::Site, kOsakaCastle, ""},
    // A geo: address with words after it is refused by its own reader, not read otherwise.
    {"geo:34.687417,135.5262 大阪城", ReadBy::Nothing, std::nullopt, ""},
};

void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << c.text;
}

class WordsBesideAnExactPair : public ::testing::TestWithParam<WordsCase> {};

TEST_P(WordsBesideAnExactPair, AreTheNameOrLeaveTheLineToItsReading) {
    const WordsCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const PointReading reading = ReadPointFromText(text, kGoo);
    switch (c.readBy) {
    case ReadBy::Exact:
        ASSERT_TRUE(reading.found());
        EXPECT_EQ(reading.shape, QStringLiteral("exact coordinate pair"));
        EXPECT_NEAR(reading.point()->lat, c.point->lat, 1e-9);
        EXPECT_NEAR(reading.point()->lon, c.point->lon, 1e-9);
        EXPECT_EQ(reading.placeName, QString::fromUtf8(c.name));
        break;
    case ReadBy::Classic: {
        ASSERT_TRUE(reading.found());
        EXPECT_TRUE(IsClassicShape(reading.shape)) << reading.shape.toStdString();
        const std::optional<GeoPoint> classic = ReadClassicPoint(text, kGoo);
        ASSERT_TRUE(classic.has_value());
        EXPECT_EQ(*reading.point(), *classic);
        if (*c.name) {
            EXPECT_EQ(reading.placeName, QString::fromUtf8(c.name));
        }
        break;
    }
    case ReadBy::SeveralPairs:
        EXPECT_FALSE(reading.found());
        EXPECT_EQ(reading.kind, RecognitionKind::SeveralPoints);
        EXPECT_EQ(reading.points.size(), 2u);
        break;
    case ReadBy::Site:
        ASSERT_TRUE(reading.found());
        EXPECT_NE(reading.shape, QStringLiteral("exact coordinate pair"));
        EXPECT_FALSE(IsClassicShape(reading.shape)) << reading.shape.toStdString();
        EXPECT_NEAR(reading.point()->lat, c.point->lat, 1e-9);
        EXPECT_NEAR(reading.point()->lon, c.point->lon, 1e-9);
        break;
    case ReadBy::Nothing:
        EXPECT_FALSE(reading.found());
        EXPECT_FALSE(reading.lat.has_value() || reading.lon.has_value());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(PastedLines, WordsBesideAnExactPair, ::testing::ValuesIn(kWordsCases));

// The pair alone and the words around it, as the reading splits a line.
TEST(ExactCoordinateText, GivesThePairAndTheWordsAroundIt) {
    const struct {
        const char* text;
        const char* words;
    } cases[] = {
        {"34.687417, 135.5262", ""},
        {"  34.687417, 135.5262  ", ""},
        {"大阪城 34.687417, 135.5262", "大阪城"},
        {"(大阪城) 34.687417, 135.5262 天守閣", "(大阪城) 天守閣"},
        {"Tokyo Tower: N35.658581 E139.745433", "Tokyo Tower:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const std::optional<ExactCoordinateText> read = ReadExactCoordinateText(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->words, QString::fromUtf8(c.words));
        // The bare reading takes the text only when no word stands beside the pair.
        EXPECT_EQ(ReadExactCoordinatePair(text).has_value(), read->words.isEmpty());
    }
    for (const char* notOnePair : {"大阪城 34.687417 と 135.5262", "35.6,139.7 35.7,139.8 x",
                                   "No.1 34.687417, 135.5262", "大阪城 35, 139"}) {
        SCOPED_TRACE(notOnePair);
        EXPECT_FALSE(ReadExactCoordinateText(QString::fromUtf8(notOnePair)).has_value());
    }
}

} // namespace
} // namespace pinwright
