// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_format.h"
#include "support/qt_printers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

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

// The plain string form of the rounding that FormatFixed has always done:
// the 15 significant digits as text, cut and rounded up at the last
// decimal. FormatFixed has to give the same text for every value.
std::string ReferenceFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return {};
    const bool negative = std::signbit(value);
    std::string scaled;
    if (value != 0.0) {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, 14);
        (void)error;
        const std::string text(buffer, end);
        const auto e = text.find('e');
        const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        const long long keep = std::atoi(text.c_str() + e + 1) + 1LL + decimals;
        if (keep >= static_cast<long long>(digits.size())) {
            scaled = digits + std::string(keep - digits.size(), '0');
        } else if (keep >= 0) {
            scaled = digits.substr(0, keep);
            if (digits[keep] >= '5') {
                auto it = scaled.rbegin();
                for (; it != scaled.rend() && *it == '9'; ++it)
                    *it = '0';
                if (it == scaled.rend())
                    scaled.insert(scaled.begin(), '1');
                else
                    ++*it;
            }
        }
    }
    if (scaled.size() < static_cast<size_t>(decimals) + 1)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;
    const size_t integerDigits = scaled.size() - static_cast<size_t>(decimals);
    std::string text = negative && !zero ? "-" : "";
    text += scaled.substr(0, integerDigits);
    if (decimals > 0)
        text += "." + scaled.substr(integerDigits);
    return text;
}

TEST(FormatFixedTest, GivesTheReferenceTextOnHalvesCarriesAndMagnitudes) {
    std::vector<double> values = {
        9.9999995, 99.99999949999999,  0.00000049999999999, 0.0000005,   1e-7,
        5e-7,      4.9999999999999e-7, 999999.9999995,      1e15,        123456789012345.6,
        1e300,     4.9e-324,           35.123456,           139.7654325, 0.95,
        0.05};
    // Halves at each of the decimals the formats use, one ulp either side.
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> degrees(-180.0, 180.0);
    for (int i = 0; i < 3000; ++i) {
        const double value = std::round(degrees(random) * 2e6) / 2e6 + 0.5e-6;
        values.push_back(value);
        values.push_back(std::nextafter(value, 1e9));
        values.push_back(std::nextafter(value, -1e9));
        values.push_back(degrees(random));
        // Halves of the seconds' one decimal and of whole degrees and minutes.
        for (const double step : {10.0, 1.0}) {
            const double half = std::round(degrees(random) * step) / step + 0.5 / step;
            values.push_back(half);
            values.push_back(std::nextafter(half, 1e9));
            values.push_back(std::nextafter(half, -1e9));
            values.push_back(std::round(half));
        }
    }
    // Near the largest values written straight from their scaled value.
    for (const double large : {999.9999995, 999999999.5, 999999999.4999, 999999999.5001, 1e9})
        values.push_back(large);
    for (const double value : values)
        for (const int decimals : {0, 1, 4, 6, 20})
            for (const double signedValue : {value, -value}) {
                const std::string expected = ReferenceFixed(signedValue, decimals);
                ASSERT_EQ(FormatFixed(signedValue, decimals).toStdString(), expected)
                    << signedValue << " " << decimals;
                char buffer[400];
                const qsizetype length =
                    FormatFixedInto(buffer, sizeof buffer, signedValue, decimals);
                ASSERT_EQ(std::string(buffer, static_cast<size_t>(length)), expected);
            }
}

TEST(FormatFixedTest, AppendsAfterTheTextAndRefusesAShortBuffer) {
    QString text = QStringLiteral("緯度 ");
    AppendFixed(text, 35.6585805, 4);
    AppendFixed(text, std::numeric_limits<double>::infinity(), 4);
    EXPECT_EQ(text, QStringLiteral("緯度 35.6586"));
    char buffer[6];
    EXPECT_EQ(FormatFixedInto(buffer, sizeof buffer, 35.6585805, 4), -1);
    EXPECT_EQ(FormatFixedInto(buffer, sizeof buffer, -2.5, 0), 2);
    EXPECT_EQ(std::string(buffer, 2), "-3");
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
