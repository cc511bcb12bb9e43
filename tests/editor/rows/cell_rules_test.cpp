// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/cell_rules.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Typed cell texts go in at one end, and either the text that would be stored or a piece of the
// refusal message is checked at the other. Checked picks one of four checkers by the kind of cell
// and gives it fixed surroundings, so a table row needs just a kind, a typed text and an
// expectation. Two tables feed it, one for accepted and one for refused texts. A last test ties
// the selector's symbol entries to the codes 0 to 6.
enum class Cell { Latitude, Longitude, Symbol, Date };

Result<QString> Checked(Cell cell, const QString& typed) {
    switch (cell) {
    case Cell::Latitude:
        return CheckedLatitudeText(typed);
    case Cell::Longitude:
        return CheckedLongitudeText(typed);
    case Cell::Symbol:
        // The fixed "3" is the symbol that an empty or blank text turns into, as the rows typing
        // "" and " " expect.
        return CheckedSymbolText(typed, QStringLiteral("3"));
    case Cell::Date:
        // 2010 fills in a missing year: "5/1" is stored as "2010/05/01 00:00:00".
        return CheckedDateText(typed, 2010);
    }
    return Result<QString>::failure(QStringLiteral("?"));
}

// Both texts are UTF-8 bytes and must be decoded with fromUtf8, or the full-width digits and
// degree signs would not reach the checker as typed.
struct Accepted {
    Cell cell;
    const char* typed;
    const char* stored;
};

struct Refused {
    Cell cell;
    const char* typed;
    const char* messagePart; // a word the message must hold
};

} // namespace

// Minutes and seconds are folded into six decimals: 35°39'30.9" is 35 + 39/60 + 30.9/3600 =
// 35.658583. The sign covers the whole value, so "-35/36/0" is -35.6 and not -34.4. An empty date
// stays empty, while an empty symbol becomes the default.
TEST(CellRulesTest, AcceptedTextsAreStoredInTheirStandardForm) {
    for (const Accepted c : {
             Accepted{Cell::Latitude, "35.681236", "35.681236"},
             Accepted{Cell::Latitude, "35.5", "35.500000"},
             Accepted{Cell::Latitude, "-33.8688", "-33.868800"},
             Accepted{Cell::Latitude, "35/39/30.9", "35.658583"},
             Accepted{Cell::Latitude, "35:39:30.9", "35.658583"},
             Accepted{Cell::Latitude, "35 39 30.9", "35.658583"},
             Accepted{Cell::Latitude, "35.39.30.9", "35.658583"},
             Accepted{Cell::Latitude, "35°39'30.9\"", "35.658583"},
             Accepted{Cell::Latitude, "35°39′30.9″", "35.658583"},
             Accepted{Cell::Latitude, "35度39分30.9秒", "35.658583"},
             Accepted{Cell::Latitude, "３５度３９分３０．９秒", "35.658583"},
             Accepted{Cell::Latitude, "３５／３９／３０．９", "35.658583"},
             Accepted{Cell::Latitude, "35度39分", "35.650000"},
             Accepted{Cell::Latitude, "35度", "35.000000"},
             Accepted{Cell::Latitude, "-35/36/0", "-35.600000"},
             Accepted{Cell::Latitude, "－０．５", "-0.500000"},
             Accepted{Cell::Latitude, " 90 ", "90.000000"},
             Accepted{Cell::Latitude, "-90", "-90.000000"},
             Accepted{Cell::Latitude, "0", "0.000000"},
             Accepted{Cell::Longitude, "139.767125", "139.767125"},
             Accepted{Cell::Longitude, "139°46'1.65\"", "139.767125"},
             Accepted{Cell::Longitude, "180", "180.000000"},
             Accepted{Cell::Longitude, "-180", "-180.000000"},
             Accepted{Cell::Longitude, "-151.2", "-151.200000"},
             Accepted{Cell::Symbol, "0", "0"},
             Accepted{Cell::Symbol, "6", "6"},
             Accepted{Cell::Symbol, "４", "4"},
             Accepted{Cell::Symbol, "2.6", "3"},
             Accepted{Cell::Symbol, "5:音符", "5"},
             Accepted{Cell::Symbol, "", "3"},
             Accepted{Cell::Symbol, " ", "3"},
             Accepted{Cell::Date, "2008/05/01 13:45:00", "2008/05/01 13:45:00"},
             Accepted{Cell::Date, "2008/05/01", "2008/05/01 00:00:00"},
             Accepted{Cell::Date, " 2008/5/1 9:05 ", "2008/05/01 09:05:00"},
             Accepted{Cell::Date, "5/1", "2010/05/01 00:00:00"},
             Accepted{Cell::Date, "", ""},
         }) {
        const Result<QString> result = Checked(c.cell, QString::fromUtf8(c.typed));
        // The assertion ends the test at the first refused text, because value() on the next line
        // needs a successful result.
        ASSERT_TRUE(result.ok()) << c.typed << ": " << result.errorText().toStdString();
        EXPECT_EQ(result.value(), QString::fromUtf8(c.stored)) << c.typed;
    }
}

// Range and reading failures have different messages: "139.767125" is a readable number but too
// large for a latitude, while 75 minutes or seconds make the text unreadable. "90.000001" sits one
// last decimal above the accepted 90. The "20080501" row expects the message to show a sample date
// in the accepted form.
TEST(CellRulesTest, RefusedTextsSayWhy) {
    for (const Refused c : {
             Refused{Cell::Latitude, "abc", "緯度として読めません"},
             Refused{Cell::Latitude, "", "緯度として読めません"},
             Refused{Cell::Latitude, "35.6x", "緯度として読めません"},
             Refused{Cell::Latitude, "35/39", "緯度として読めません"},
             Refused{Cell::Latitude, "35/75/0", "緯度として読めません"},
             Refused{Cell::Latitude, "35度39分75秒", "緯度として読めません"},
             Refused{Cell::Latitude, "35.5度39分", "緯度として読めません"},
             Refused{Cell::Latitude, "1e3", "緯度として読めません"},
             Refused{Cell::Latitude, "90.000001", "-90 から 90"},
             Refused{Cell::Latitude, "-95", "-90 から 90"},
             Refused{Cell::Latitude, "139.767125", "-90 から 90"},
             Refused{Cell::Longitude, "180.5", "-180 から 180"},
             Refused{Cell::Longitude, "東京", "経度として読めません"},
             Refused{Cell::Symbol, "7", "0 から 6"},
             Refused{Cell::Symbol, "-1", "0 から 6"},
             Refused{Cell::Symbol, "6.5", "0 から 6"},
             Refused{Cell::Symbol, "3x", "0 から 6"},
             Refused{Cell::Symbol, "星", "0 から 6"},
             Refused{Cell::Symbol, "7:なし", "0 から 6"},
             Refused{Cell::Date, "yesterday", "日付として読めません"},
             Refused{Cell::Date, "来週", "日付として読めません"},
             Refused{Cell::Date, "2008/02/30", "日付として読めません"},
             Refused{Cell::Date, "2008/05/01 25:00:00", "日付として読めません"},
             Refused{Cell::Date, "20080501", "2008/05/01 13:45:00"},
         }) {
        const Result<QString> result = Checked(c.cell, QString::fromUtf8(c.typed));
        // The streamed text is built only when the assertion fails, which is when the result does
        // hold a value to print.
        ASSERT_FALSE(result.ok()) << c.typed << " was stored as " << result.value().toStdString();
        EXPECT_TRUE(result.errorText().contains(QString::fromUtf8(c.messagePart)))
            << c.typed << ": " << result.errorText().toStdString();
    }
}

TEST(CellRulesTest, SymbolEntriesAreTheSevenDeviceCodes) {
    // The size must be asserted first, since the loop indexes entries 0 to 6.
    ASSERT_EQ(SymbolEntries().size(), 7);
    // An entry's position must equal its code, followed by a colon. CheckedSymbolText takes that
    // form back: "5:音符" is stored as "5".
    for (int code = 0; code < 7; ++code)
        EXPECT_TRUE(SymbolEntries()[code].startsWith(QString::number(code) + u':'));
}
