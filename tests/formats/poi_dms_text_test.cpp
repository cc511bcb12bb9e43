// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/dms_text.h"
#include "formats/poi_dms_text.h"
#include "support/qt_printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace pinwright {
namespace {

QString Written(double degrees) {
    char16_t text[kPoiDmsCapacity];
    const int length = PoiDmsInto(text, degrees);
    if (length < 0)
        return QStringLiteral("(too long)");
    return QString::fromUtf16(text, length);
}

// The text of DegToDmsText with "," for every value: carries of the
// seconds and minutes, signs, zeros, values across the whole globe.
TEST(PoiDmsTextTest, WritesWhatDegToDmsTextWrites) {
    std::vector<double> values = {0.0,       -0.0,        35.016666,  35.0166666667, 35.658581,
                                  -35.5,     -0.5,        -0.0000001, 59.99999999,   139.745433,
                                  179.99999, -179.999999, 1e-9,       32767.9999999, 0.05 / 3600};
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> degrees(-190.0, 190.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = degrees(random);
        values.push_back(value);
        // Seconds on a half of their one decimal, and next to it.
        const double half = (std::floor(value * 36000) + 0.5) / 36000;
        values.push_back(half);
        values.push_back(std::nextafter(half, 1e9));
        values.push_back(std::nextafter(half, -1e9));
    }
    for (const double value : values)
        ASSERT_EQ(Written(value), DegToDmsText(value, QStringLiteral(","))) << value;
}

TEST(PoiDmsTextTest, NothingForValuesNotFiniteAndNoRoomForHugeOnes) {
    EXPECT_EQ(Written(std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(Written(std::numeric_limits<double>::quiet_NaN()), QString());
    EXPECT_EQ(Written(1e300), QStringLiteral("(too long)"));
}

} // namespace
} // namespace pinwright
