// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/numeric_value.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(NumericValueTest, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case c : {
             Case{"35.681236", 35.681236},
             Case{"  12.7km", 12.7},
             Case{"\t-3.5", -3.5},
             Case{"+4", 4.0},
             Case{".25", 0.25},
             Case{"-.5x", -0.5},
             Case{"7.", 7.0},
             Case{"1.2.3", 1.2},
             Case{"1e3", 1.0},
             Case{"6259,2008", 6259.0},
             Case{"0.1", 0.1},
         }) {
        EXPECT_DOUBLE_EQ(NumericValue(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

TEST(NumericValueTest, TextWithoutLeadingNumberGivesZero) {
    for (const char* text : {"", "   ", "abc", "-", "+", ".", "-.", "x12", "N35", "３５", "- 5",
                             "\xE3\x80\x80"
                             "5"}) {
        EXPECT_EQ(NumericValue(QString::fromUtf8(text)), 0.0) << text;
    }
}

TEST(NumericValueTest, DigitRunBeyondDoubleRangeGivesZero) {
    EXPECT_EQ(NumericValue(QString(400, u'9')), 0.0);
}

TEST(WholeNumberValueTest, AcceptsOnlyOneNumberWithBlanksAround) {
    EXPECT_EQ(WholeNumberValue(" 52.4 "), 52.4);
    EXPECT_EQ(WholeNumberValue("-5"), -5.0);
    for (const char* text : {"", " ", "4x", "1.2.3", "--1", ".", "5 5"})
        EXPECT_FALSE(WholeNumberValue(text).has_value()) << text;
}

} // namespace
} // namespace pinwright
