// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/geo_uri.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <optional>

namespace pinwright {
namespace {

// Checks how geo: addresses become a WGS 84 point or an error. A table pairs each address with its
// point or nullopt, and one loop runs them all through the reader; two further tests look at the
// wording of a refusal and at which texts count as geo: addresses at all. A refusal is an ordinary
// result with a message, so callers must test ok() before using the point.
struct GeoUriCase {
    const char* text;
    std::optional<GeoPoint> expected; // nullopt: refused
};

TEST(GeoUriTest, AddressesGiveTheirPointOrAreRefused) {
    const GeoPoint station{35.681236, 139.767125};
    const GeoUriCase cases[] = {
        {"geo:35.681236,139.767125", station},
        {"GEO:35.681236,139.767125", station},
        {"geo:35.681236,139.767125,40", station},   // with altitude
        {"geo:35.681236,139.767125;u=25", station}, // uncertainty
        {"geo:35.681236,139.767125;crs=wgs84;u=25", station},
        {"geo:35.681236,139.767125;CRS=WGS84", station},
        {"geo:35.681236,139.767125?z=17", station}, // zoom of a map link
        {"geo:35.681236%2C139.767125", station},    // percent-encoded comma
        {"geo:-33.8568,151.2153", GeoPoint{-33.8568, 151.2153}},
        {"geo:90,-180", GeoPoint{90, -180}},
        {"geo:35,139", GeoPoint{35, 139}},
        {"geo:35.681236,139.767125;crs=jgd2011", std::nullopt}, // another system
        {"geo:35.681236", std::nullopt},
        {"geo:35.681236,139.767125,1,2", std::nullopt},
        {"geo:35.681236,east", std::nullopt},
        {"geo:91,139", std::nullopt},
        {"geo:35,180.5", std::nullopt},
        {"geo:0,0?q=Tokyo+Station", GeoPoint{0, 0}},
        {"geo:0,0?q=35.681236,139.767125(Tokyo+Station)", station}, // the q= pin
        {"geo:35,139?q=35.681236%2C139.767125", station},           // wins over the path
        {"geo:", std::nullopt},
        {"https://example.com/?ll=35.6,139.7", std::nullopt},
    };
    // A row with nullopt needs an error that quotes the whole input. GeoPoint{0, 0} is a real
    // expected value, not a refusal, so the two must stay distinct.
    for (const GeoUriCase& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const Result<GeoPoint> read = ReadGeoUri(text);
        if (!c.expected) {
            ASSERT_FALSE(read.ok());
            EXPECT_TRUE(read.errorText().contains(text)) << read.errorText().toStdString();
            continue;
        }
        ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
        EXPECT_DOUBLE_EQ(read->lat, c.expected->lat);
        EXPECT_DOUBLE_EQ(read->lon, c.expected->lon);
    }
}

// The message has to name the unsupported system, so that the user learns why an address with
// readable numbers was turned down.
TEST(GeoUriTest, AnotherCoordinateSystemIsNamedInTheRefusal) {
    const Result<GeoPoint> read = ReadGeoUri(QStringLiteral("geo:35.6,139.7;crs=jgd2011"));
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.errorText().contains(QStringLiteral("jgd2011")));
}

// The scheme matches in either case, but only at the start and with its colon: "geography.txt"
// lacks the colon, and the path has "geo:" further in.
TEST(GeoUriTest, OnlyTheGeoSchemeIsOne) {
    EXPECT_TRUE(IsGeoUri(QStringLiteral("geo:1,2")));
    EXPECT_TRUE(IsGeoUri(QStringLiteral("Geo:1,2")));
    EXPECT_FALSE(IsGeoUri(QStringLiteral("geography.txt")));
    EXPECT_FALSE(IsGeoUri(QStringLiteral("/home/u/geo:1,2")));
}

} // namespace
} // namespace pinwright
