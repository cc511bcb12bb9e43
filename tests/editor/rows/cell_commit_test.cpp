// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/point_record.h"
#include "editor/rows/cell_commit.h"

#include <gtest/gtest.h>

using namespace pinwright;

// A null expected text is a refusal, which carries a message instead.
TEST(CellCommitTest, EachColumnNormalisesTheTypedText) {
    // Names keep their spaces and commas. Coordinates become six decimals, from degrees and
    // minutes too: 35 + 40/60 + 52.4/3600 gives 35.681222. A scale is read from its leading number
    // and rounded down, so "-0.5" gives "-1" and "abc" gives "0". A symbol is rounded and must lie
    // from 0 to 6: "2.6" gives "3", while "6.5" is refused. The number column ignores the typing
    // and keeps the cell's text.
    const struct {
        int column;
        const char* typed;
        const char* cell;
        const char* expected;
    } cases[] = {
        {ColName, " 東京駅, 丸の内 ", "old", " 東京駅, 丸の内 "},
        {ColLatitude, "35.5", "1", "35.500000"},
        {ColLatitude, ".25", "1", "0.250000"},
        {ColLatitude, " 35.6812364 ", "1", "35.681236"},
        {ColLongitude, "-139.7671255", "1", "-139.767126"},
        {ColLatitude, "35°40'52.4\"", "1", "35.681222"},
        {ColLongitude, "139.7x", "1", nullptr},
        {ColLongitude, "", "1", nullptr},
        {ColScale, "12.7", "6259", "12"},
        {ColScale, "123abc", "6259", "123"},
        {ColScale, "abc", "6259", "0"},
        {ColScale, "-0.5", "6259", "-1"},
        {ColScale, "-0", "6259", "0"},
        {ColDate, "2008/5/1", "x", "2008/05/01 00:00:00"},
        {ColDate, "2008/05/01 13:45:00", "x", "2008/05/01 13:45:00"},
        {ColDate, "来週", "x", nullptr},
        {ColSymbol, "7", "2", nullptr},
        {ColSymbol, "-1", "2", nullptr},
        {ColSymbol, "6.5", "2", nullptr},
        {ColSymbol, "", "2", "5"},
        {ColSymbol, "2.6", "1", "3"},
        {ColSymbol, "0", "1", "0"},
        {ColSymbol, "6", "1", "6"},
        {ColSymbol, "9", "", nullptr},
        {ColNo, "99", "4", "4"},
    };
    for (const auto& c : cases) {
        // The "5" is the default symbol, which the empty symbol case returns.
        const Result<QString> committed =
            CommittedCellText(c.column, QString::fromUtf8(c.typed), QString::fromUtf8(c.cell),
                              QStringLiteral("5"), 2010);
        if (c.expected) {
            // A refusal ends the test here, so value() is read only from a successful result.
            ASSERT_TRUE(committed.ok()) << "column " << c.column << ": " << c.typed;
            EXPECT_EQ(committed.value(), QString::fromUtf8(c.expected))
                << "column " << c.column << ": " << c.typed;
        } else {
            EXPECT_FALSE(committed.ok()) << "column " << c.column << ": " << c.typed;
            EXPECT_FALSE(committed.errorText().isEmpty());
        }
    }
}
