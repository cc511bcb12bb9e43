// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/dms_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <limits>

namespace pinwright {
namespace {

// Pins how degrees are written as degrees, minutes and seconds, and how such text is read back.
// The writing tests cover the separator, the carry, the sign and large or NaN values; the reading
// tests cover accepted forms and the zero returned for the rest.
TEST(DegToDmsTextTest, SeparatorSelectsTheForm) {
    struct Case {
        double degrees;
        const char* separator;
        const char* text;
    };
    for (const Case c : {
             Case{35.5, "/", "35/30/0.0"},
             Case{35.6812345, ",", "35,40,52.4"},
             Case{35.6812345, "/", "35/40/52.4"},
             Case{35.6812345, ":", "35°40'52.4\""},
             Case{35.6812345, ".", "35°40'52.4\""},
             Case{35.6812345, "", "35°40'52.4\""},
             Case{139.0 + 5.0 / 3600, "/", "139/0/5.0"},
         }) {
        // A slash or a comma joins the parts; the other separators tried here, the empty one
        // included, give the form with unit signs.
        EXPECT_EQ(DegToDmsText(c.degrees, QString::fromUtf8(c.separator)),
                  QString::fromUtf8(c.text))
            << c.degrees << " " << c.separator;
    }
}

TEST(DegToDmsTextTest, SecondsRoundingToSixtyCarryIntoMinutesAndDegrees) {
    struct Case {
        double degrees;
        const char* separator;
        const char* text;
    };
    // Seconds are rounded to one decimal before the parts are final. 35.016666 is 35° 0' 59.9976",
    // which rounds to 60.0 and becomes 35° 1' 0.0"; 59.96 after 59 minutes carries on into 36
    // degrees, while 59.94 stays 59.9.
    for (const Case c : {
             Case{35.016666, "", "35°1'0.0\""},
             Case{35 + 40.0 / 60 + 59.97 / 3600, "/", "35/41/0.0"},
             Case{35 + 59.0 / 60 + 59.96 / 3600, "/", "36/0/0.0"},
             Case{139.999999, ",", "140,0,0.0"},
             Case{35 + 40.0 / 60 + 59.94 / 3600, "/", "35/40/59.9"},
             Case{-35.016666, "/", "-35/1/0.0"},
         }) {
        EXPECT_EQ(DegToDmsText(c.degrees, QString::fromUtf8(c.separator)),
                  QString::fromUtf8(c.text))
            << c.degrees;
    }
}

TEST(DegToDmsTextTest, TheSignStandsForTheWholeValue) {
    EXPECT_EQ(DegToDmsText(-35.5, "/"), "-35/30/0.0");
    // The degree part is zero here, so the minus sign has to come from the whole value and not
    // from that part.
    EXPECT_EQ(DegToDmsText(-0.5, ""), "-0°30'0.0\"");
    EXPECT_EQ(DegToDmsText(-35.6812345, ","), "-35,40,52.4");
    EXPECT_EQ(DegToDmsText(-0.00000001, "/"), "0/0/0.0") << "rounds to nothing: no sign";
}

TEST(DegToDmsTextTest, DegreesBeyondSixteenBitsPrintWhole) {
    // 40000 is above 32767, the largest signed 16-bit number.
    EXPECT_EQ(DegToDmsText(40000.5, "/"), "40000/30/0.0");
    EXPECT_EQ(DegToDmsText(-40000.0, "/"), "-40000/0/0.0");
    EXPECT_EQ(DegToDmsText(std::numeric_limits<double>::quiet_NaN(), "/"), "");
}

TEST(ParseDegreeTextTest, ReadsEveryForm) {
    const double dms = 35 + 40.0 / 60 + 52.4 / 3600;
    struct Case {
        const char* text;
        double value;
    };
    for (const Case c : {
             Case{"35/40/52.4", dms},
             Case{"35.40.52.4", dms},
             Case{"35 40 52.4", dms},
             Case{"35-40-52.4", dms},
             Case{"35:40:52.4", dms},
             Case{" 35 /40/ 52.4 ", dms},
             Case{"139.767125", 139.767125},
             Case{"35.681236abc", 35.681236},
             Case{"-35/36/0", -35.6},
             Case{" -0/30/0", -0.5},
         }) {
        // A leading minus applies to the sum: -35/36/0 is -(35 + 36/60) = -35.6. For -0/30/0 it
        // must be taken from the text, as the number 0 carries no usable sign.
        EXPECT_DOUBLE_EQ(ParseDegreeText(c.text), c.value) << c.text;
    }
}

TEST(ParseDegreeTextTest, UnreadableTextGivesZero) {
    // Rejected are, among others, a wrong number of parts, an empty or blank part, a part with a
    // letter in it and mixed separators. Zero is also a valid angle, so the result alone does not
    // tell a caller that reading failed.
    for (const char* text : {"35.40.52", "-35.5", "35/40", "35//52", "35/40/52/1", "35/4x/10",
                             "35/ /10", "", "abc", "/", "35-40:52"}) {
        EXPECT_EQ(ParseDegreeText(text), 0.0) << text;
    }
}

} // namespace
} // namespace pinwright
