#include "base/error_reporter.h"
#include "coords/datum.h"
#include "support/qt_printers.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace pinwright {
namespace {

// Captures what TransformDatum reports instead of printing it.
class DatumTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = setErrorReporter([this](const QString& text) { reported << text; });
    }
    void TearDown() override { setErrorReporter(previous_); }
    QStringList reported;

private:
    ErrorReporter previous_;
};

TEST_F(DatumTest, TokyoToWgs84AndBackMatchesTheWorkedExample) {
    double lat = 35.0, lon = 135.0;
    TransformDatum(lat, lon, "JP", "MtoB");
    EXPECT_NEAR(lat, 35.003197515, 1e-9);
    EXPECT_NEAR(lon, 134.997204002, 1e-9);

    TransformDatum(lat, lon, "JP", "BtoM");
    EXPECT_NEAR(lat, 35.00000064, 1e-8);
    EXPECT_NEAR(lon, 134.99999953, 1e-8);
    // One pass each way: close to the start, but not the identity.
    EXPECT_NE(lat, 35.0);
    EXPECT_NE(lon, 135.0);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(DatumTest, EveryDirectionButBtoMConvertsIntoWgs84) {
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
        EXPECT_NEAR(lat, 35.681236, 1e-12) << direction;
        EXPECT_NEAR(lon, 139.767125, 1e-12) << direction;
    }
}

TEST_F(DatumTest, UnknownKeyReportsAndLeavesDegreesUntouched) {
    for (const char* key : {"jp", "", "Tokyo", "JP "}) {
        reported.clear();
        double lat = 35.5, lon = 139.25;
        TransformDatum(lat, lon, key, "MtoB");
        EXPECT_EQ(lat, 35.5) << key;
        EXPECT_EQ(lon, 139.25) << key;
        EXPECT_EQ(reported, QStringList{"Transform Error 0"}) << key;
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
        TransformDatum(lat, lon, "JP", "BtoM");
        // Both values exactly as they came in (NaN stays NaN).
        EXPECT_TRUE(lat == c.lat || (std::isnan(lat) && std::isnan(c.lat)));
        EXPECT_TRUE(lon == c.lon || (std::isnan(lon) && std::isnan(c.lon)));
    }
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(DatumTest, PolesStayFiniteWithTheShortPi) {
    // With the fifteen-digit pi, cos(90°) is tiny but not zero: the result is
    // meaningless in longitude but finite, and both values are written.
    for (double pole : {90.0, -90.0}) {
        double lat = pole, lon = 135.0;
        TransformDatum(lat, lon, "JP", "MtoB");
        EXPECT_TRUE(std::isfinite(lat));
        EXPECT_TRUE(std::isfinite(lon));
    }
}

} // namespace
} // namespace pinwright
