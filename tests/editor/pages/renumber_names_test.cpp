// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/renumber_names.h"

#include <gtest/gtest.h>

using namespace pinwright;

// Add first drops three leading ASCII digits and one space after them, then puts the row number in
// front, padded to three digits. Names already numbered thus stay the same up to row 999. In row
// 1000 "1000 Tokyo" loses only "100", which leaves "0 Tokyo" and gives "1000 0 Tokyo". Remove does
// the dropping alone: "2008年" becomes "8年", while "12" has too few digits and is kept.
TEST(RenumberNamesTest, NamesGainAndLoseTheirNumbers) {
    const struct {
        RenumberMode mode;
        const char* name;
        int row;
        const char* expected;
    } cases[] = {
        {RenumberMode::Add, "Tokyo", 1, "001 Tokyo"},
        {RenumberMode::Add, "015 Osaka", 2, "002 Osaka"},
        {RenumberMode::Add, "015Kyoto", 3, "003 Kyoto"},
        {RenumberMode::Add, "001 Tokyo", 1, "001 Tokyo"},
        {RenumberMode::Add, "123", 2, "002 "},
        {RenumberMode::Add, "", 4, "004 "},
        {RenumberMode::Add, "１２３駅", 5, "005 １２３駅"}, // full-width digits are no number
        {RenumberMode::Add, "Tokyo", 1000, "1000 Tokyo"},
        {RenumberMode::Add, "1000 Tokyo", 1000, "1000 0 Tokyo"},
        {RenumberMode::Remove, "001 Tokyo", 1, "Tokyo"},
        {RenumberMode::Remove, "2008年", 2, "8年"},
        {RenumberMode::Remove, "12", 3, "12"},
        {RenumberMode::Remove, "123", 1, ""},
        {RenumberMode::Remove, "007  Bond", 1, " Bond"},
        {RenumberMode::Remove, "Tokyo", 1, "Tokyo"},
    };
    // The table is UTF-8 text, so both name and expectation are decoded before they are compared;
    // the message names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(RenumberedName(QString::fromUtf8(c.name), c.row, c.mode),
                  QString::fromUtf8(c.expected))
            << c.name << " in row " << c.row;
}
