// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/datum.h"
#include "support/qt_printers.h"

#include <QStringList>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace pinwright {
namespace {

// Checks the datum shift between Tokyo and WGS84 in its three forms: by key and direction text, by
// resolved enum values, and for whole arrays. The keyed form is held to reference numbers, the
// resolved form must equal the keyed one, and the array form must equal the resolved one, so the
// reference values carry over to the others. TransformDatum overwrites the coordinates it is
// given, which is why the tests work on copies or fresh variables.
class DatumTest : public ::testing::Test {};

TEST_F(DatumTest, TokyoToWgs84AndBackMatchesTheWorkedExample) {
    double lat = 35.0, lon = 135.0;
    EXPECT_TRUE(TransformDatum(lat, lon, "JP", "MtoB").ok());
    EXPECT_NEAR(lat, 35.003197515, 1e-9);
    EXPECT_NEAR(lon, 134.997204002, 1e-9);

    EXPECT_TRUE(TransformDatum(lat, lon, "JP", "BtoM").ok());
    // The second call starts from the shifted point, and the way back misses the start by about
    // 6.4e-7 degrees of latitude, roughly 7 cm.
    EXPECT_NEAR(lat, 35.00000064, 1e-8);
    EXPECT_NEAR(lon, 134.99999953, 1e-8);
    // One pass each way: close to the start, but not the identity.
    EXPECT_NE(lat, 35.0);
    // An exact inverse, for example one found by iteration, would fail here: the single pass is
    // part of the expected result.
    EXPECT_NE(lon, 135.0);
}

// Reference values from a separate double-precision evaluation of the
// transformation. The tolerance is far below the 3.4e-10 degrees by which
// the full WGS84 flattening (1/298.257223563) would move the latitude.
TEST_F(DatumTest, MatchesReferenceValuesWithTheSixDecimalFlattening) {
    struct Case {
        double lat, lon;
        const char* direction;
        double wantLat, wantLon;
    };
    for (const Case c : {
             Case{35.0, 135.0, "MtoB", 35.003197515198394, 134.99720400188946},
             Case{35.681236, 139.767125, "BtoM", 35.67799699436782, 139.77035886239156},
         }) {
        double lat = c.lat, lon = c.lon;
        TransformDatum(lat, lon, "JP", c.direction);
        EXPECT_NEAR(lat, c.wantLat, 1e-12) << c.direction;
        EXPECT_NEAR(lon, c.wantLon, 1e-12) << c.direction;
    }
}

TEST_F(DatumTest, PoleShowsTheFifteenDigitPi) {
    // At exactly 90 degrees cos(phi) is the tiny gap between the literal and
    // true pi/2, so the longitude shift reveals which pi was used: about
    // -1.4145e12 degrees with 3.14159265358979, -3.7e13 with the full value.
    double lat = 90.0, lon = 135.0;
    TransformDatum(lat, lon, "JP", "MtoB");
    EXPECT_NEAR(lat, 89.99586074333008, 1e-9);
    // Compared as a ratio, since an absolute tolerance means little at 1.4e12. With the full pi
    // the ratio would be about 26 instead of 1.
    EXPECT_NEAR(lon / -1414508639894.7869, 1.0, 1e-6);
}

TEST_F(DatumTest, EveryDirectionButBtoMConvertsIntoWgs84) {
    // Only the exact text BtoM selects the other direction; a change of case or a trailing blank
    // already falls back to MtoB.
    for (const char* direction : {"MtoB", "", "btom", "BtoM ", "anything"}) {
        double lat = 35.0, lon = 135.0;
        TransformDatum(lat, lon, "JP", direction);
        EXPECT_NEAR(lat, 35.003197515, 1e-9) << direction;
        EXPECT_NEAR(lon, 134.997204002, 1e-9) << direction;
    }
}

TEST_F(DatumTest, WgsLeavesThePointInPlaceBothWays) {
    for (const char* direction : {"MtoB", "BtoM"}) {
        double lat = 35.681236, lon = 139.767125;
        TransformDatum(lat, lon, "WGS", direction);
        // A tolerance rather than equality: the point may pass through the calculation and pick up
        // rounding in the last digits.
        EXPECT_NEAR(lat, 35.681236, 1e-12) << direction;
        EXPECT_NEAR(lon, 139.767125, 1e-12) << direction;
    }
}

TEST_F(DatumTest, UnknownKeyReportsAndLeavesDegreesUntouched) {
    // Keys match exactly, so lower case, a trailing blank and the empty text are all unknown.
    for (const char* key : {"jp", "", "Tokyo", "JP "}) {
        double lat = 35.5, lon = 139.25;
        const Status moved = TransformDatum(lat, lon, key, "MtoB");
        // Exact comparison, because an unknown key must leave the input as it was and not merely
        // close to it.
        EXPECT_EQ(lat, 35.5) << key;
        EXPECT_EQ(lon, 139.25) << key;
        EXPECT_FALSE(moved.ok()) << key;
        EXPECT_EQ(moved.errorText(), "Transform Error 0") << key;
    }
}

TEST_F(DatumTest, InputWithoutFiniteResultIsLeftWhole) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double lat, lon;
    };
    for (const Case c : {Case{inf, 135.0}, Case{35.0, -inf}, Case{nan, 135.0}, Case{35.0, nan}}) {
        double lat = c.lat, lon = c.lon;
        // No message for them: the datum is known.
        EXPECT_TRUE(TransformDatum(lat, lon, "JP", "BtoM").ok());
        // Both values exactly as they came in (NaN stays NaN).
        EXPECT_TRUE(lat == c.lat || (std::isnan(lat) && std::isnan(c.lat)));
        // NaN compares unequal to itself, so equality alone would reject a NaN that was rightly
        // left in place.
        EXPECT_TRUE(lon == c.lon || (std::isnan(lon) && std::isnan(c.lon)));
    }
}

TEST_F(DatumTest, ResolvedFormAgreesWithTheKeyedForm) {
    struct Case {
        const char* key;
        const char* direction;
        DatumId id;
        DatumDirection resolved;
    };
    for (const Case c : {Case{"JP", "BtoM", DatumId::Tokyo, DatumDirection::FromWgs84},
                         Case{"JP", "MtoB", DatumId::Tokyo, DatumDirection::ToWgs84},
                         Case{"WGS", "BtoM", DatumId::Wgs84, DatumDirection::FromWgs84},
                         Case{"WGS", "MtoB", DatumId::Wgs84, DatumDirection::ToWgs84}}) {
        // Fatal, since a key that resolves to another datum would make the comparison below
        // meaningless. The empty result for an unknown key is checked after the loop.
        ASSERT_EQ(DatumFromKey(c.key), c.id) << c.key;
        EXPECT_EQ(DatumDirectionFromText(c.direction), c.resolved) << c.direction;
        double keyedLat = 35.681236, keyedLon = 139.767125;
        double lat = keyedLat, lon = keyedLon;
        TransformDatum(keyedLat, keyedLon, c.key, c.direction);
        TransformDatum(lat, lon, c.id, c.resolved);
        // Equality without tolerance: both forms start from the same doubles and must do the same
        // arithmetic.
        EXPECT_EQ(lat, keyedLat) << c.key << c.direction;
        EXPECT_EQ(lon, keyedLon) << c.key << c.direction;
    }
    EXPECT_FALSE(DatumFromKey("jp").has_value());
}

TEST_F(DatumTest, BatchFormGivesThePerPointResultsBitForBit) {
    std::vector<double> lat, lon;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j) {
            // 41 x 41 points over latitudes 24 to 46 and longitudes 122 to 154. The tiny extra
            // terms vary the low digits, so that the points are not just round numbers.
            lat.push_back(24.0 + i * 0.55 + j * 1e-7);
            lon.push_back(122.0 + j * 0.8 - i * 3e-8);
        }
    // Points the per-point form leaves alone stay alone in the batch too.
    lat.push_back(std::numeric_limits<double>::quiet_NaN());
    lon.push_back(135.0);
    lat.push_back(90.0);
    lon.push_back(0.0);
    for (const DatumId datum : {DatumId::Tokyo, DatumId::Wgs84})
        for (const DatumDirection direction :
             {DatumDirection::ToWgs84, DatumDirection::FromWgs84}) {
            std::vector<double> batchLat = lat, batchLon = lon;
            TransformDatum(batchLat, batchLon, datum, direction);
            for (std::size_t i = 0; i < lat.size(); ++i) {
                double oneLat = lat[i], oneLon = lon[i];
                TransformDatum(oneLat, oneLon, datum, direction);
                // Bytes are compared because == would fail for the NaN point and would let 0.0
                // pass for -0.0.
                ASSERT_EQ(std::memcmp(&oneLat, &batchLat[i], sizeof oneLat), 0) << i;
                ASSERT_EQ(std::memcmp(&oneLon, &batchLon[i], sizeof oneLon), 0) << i;
            }
        }
}

TEST_F(DatumTest, BatchFormStopsAtTheShorterArray) {
    // Two latitudes but one longitude: only the first pair is complete, so the second latitude has
    // to stay 36.0.
    std::vector<double> lat{35.0, 36.0}, lon{139.0};
    TransformDatum(lat, lon, DatumId::Tokyo, DatumDirection::ToWgs84);
    EXPECT_NE(lat[0], 35.0);
    EXPECT_EQ(lat[1], 36.0);
}

} // namespace
} // namespace pinwright
