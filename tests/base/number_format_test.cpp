#include "base/number_format.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <limits>

namespace pinwright {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FormatFixedTest, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
    for (const FixedCase c : {
             FixedCase{35.5, 6, "35.500000"},
             FixedCase{.25, 6, "0.250000"},
             FixedCase{0.0000005, 6, "0.000001"}, // binary value lies below the half
             FixedCase{-0.0000005, 6, "-0.000001"},
             FixedCase{2.5, 0, "3"},
             FixedCase{-2.5, 0, "-3"},
             FixedCase{0.5, 0, "1"},
             FixedCase{1.0000005, 6, "1.000001"},
             FixedCase{2.675, 2, "2.68"}, // 2.67499999999999982236431605997495353221893310546875
             FixedCase{35.6585814999, 6, "35.658581"},
             // Rounded at 15 significant digits first: 35.6585815000000.
             FixedCase{35.65858149999999, 6, "35.658582"},
             FixedCase{2.6, 0, "3"},
             FixedCase{35.6585805, 4, "35.6586"},
             FixedCase{139.74544, 4, "139.7454"},
             FixedCase{9.9999995, 6, "10.000000"},
             FixedCase{999.5, 0, "1000"},
             FixedCase{128452.4496, 6, "128452.449600"},
             FixedCase{1e20, 0, "100000000000000000000"},
             FixedCase{0.1 + 0.2, 6, "0.300000"},
         }) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
}

TEST(FormatFixedTest, ZeroCarriesNoSign) {
    for (const FixedCase c : {
             FixedCase{-0.0, 6, "0.000000"},
             FixedCase{-0.0000004, 6, "0.000000"},
             FixedCase{-0.4, 0, "0"},
             FixedCase{-1e-300, 4, "0.0000"},
             FixedCase{0.0, 0, "0"},
         }) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
    }
}

TEST(FormatFixedTest, NonFiniteGivesEmptyText) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 6), "");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 0), "");
}

TEST(FormatZeroPaddedTest, PadsToTheWidthWithoutCutting) {
    EXPECT_EQ(FormatZeroPadded(5, 3), "005");
    EXPECT_EQ(FormatZeroPadded(0, 3), "000");
    EXPECT_EQ(FormatZeroPadded(1234, 3), "1234");
    EXPECT_EQ(FormatZeroPadded(-5, 3), "-005");
    EXPECT_EQ(FormatZeroPadded(std::numeric_limits<long long>::min(), 3), "-9223372036854775808");
}

TEST(FormatDateTimeTest, UsesTheSlashedTwentyFourHourPattern) {
    EXPECT_EQ(FormatDateTime(QDateTime(QDate(2008, 5, 1), QTime(13, 45, 0))),
              "2008/05/01 13:45:00");
    EXPECT_EQ(FormatDateTime(QDateTime(QDate(2024, 12, 31), QTime(0, 0, 9))),
              "2024/12/31 00:00:09");
}

} // namespace
} // namespace pinwright
