// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/arc_units.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Pins the conversions between degrees and text in arc units, where one degree is 3600 seconds or
// 3600000 thousandths of a second.
TEST(ArcUnitsTest, DegToMsecTextTakesTheFloor) {
    struct Case {
        double degrees;
        const char* text;
    };
    // -0.0000001 degrees is -0.36 units: the floor gives -1 where cutting off the fraction would
    // give 0.
    for (const Case c : {Case{35.0, "126000000"}, Case{-0.0000001, "-1"}, Case{0.0000001, "0"},
                         Case{0.0, "0"}, Case{-35.0, "-126000000"}, Case{139.767125, "503161650"},
                         Case{-139.767125, "-503161650"}}) {
        EXPECT_EQ(DegToMsecText(c.degrees), c.text) << c.degrees;
    }
}

TEST(ArcUnitsTest, MsecTextToDegReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(MsecTextToDeg("126000000"), 35.0);
    // Blanks before the number and text after it are ignored: -1800000 / 3600000 = -0.5.
    EXPECT_DOUBLE_EQ(MsecTextToDeg("  -1800000&z=3"), -0.5);
    EXPECT_EQ(MsecTextToDeg("lat=126000000"), 0.0);
    EXPECT_EQ(MsecTextToDeg(""), 0.0);
}

TEST(ArcUnitsTest, DegToSecTextHasSixRoundedDecimals) {
    EXPECT_EQ(DegToSecText(35.0), "126000.000000");
    EXPECT_EQ(DegToSecText(35.681236), "128452.449600");
    EXPECT_EQ(DegToSecText(-0.5), "-1800.000000");
}

} // namespace
} // namespace pinwright
