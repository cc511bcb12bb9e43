// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/tab_separated_rows.h"

#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Held rows are turned into tab-separated text and such text back into rows, each direction
// checked by a table of cases and a final test that goes there and back. Held builds the rows in
// their stored column order. The text has no scale, and a line may lack a date or symbol, so
// reading must supply them. This fixed time is the date given to such rows, which makes
// "2024/03/09 08:07:06" the expected value.
const QDateTime kNow(QDate(2024, 3, 9), QTime(8, 7, 6));

// A held row: name, latitude, longitude, scale, date, symbol.
QStringList Held(const char* name, const char* lat, const char* lon, const char* date,
                 const char* symbol, const char* scale = "6259") {
    // The scale comes last among the parameters so that it can be defaulted, but it goes fourth in
    // the row. Just the name is decoded as UTF-8, the other fields being plain ASCII.
    return {QString::fromUtf8(name),    QString::fromLatin1(lat),  QString::fromLatin1(lon),
            QString::fromLatin1(scale), QString::fromLatin1(date), QString::fromLatin1(symbol)};
}

// The what text describes a case for whoever reads the table. It can't serve as the test's name,
// because names in GoogleTest allow no blanks or punctuation, so the suites name cases by index.
struct WriteCase {
    const char* what;
    HeldRows rows;
    const char* text;
};

class WritingTabSeparatedRows : public ::testing::TestWithParam<WriteCase> {};

struct ReadCase {
    const char* what;
    const char* text;
    HeldRows rows;
};

class ReadingTabSeparatedRows : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(WritingTabSeparatedRows, GivesOneLinePerRowWithoutTheScale) {
    EXPECT_EQ(TabSeparatedRows(GetParam().rows), QString::fromUtf8(GetParam().text));
}

// The first row has the scale 1234 to show that even an unusual one is left out. A name with a
// tab, line end or quote is put in quotes and its own quotes are doubled: say "hi" becomes "say
// ""hi""". An empty name still gives its tab, or the other fields would shift one column to the
// left.
INSTANTIATE_TEST_SUITE_P(
    Cases, WritingTabSeparatedRows,
    ::testing::Values(
        WriteCase{"none", {}, ""},
        WriteCase{"two rows, Japanese",
                  {Held("東京駅", "35.681236", "139.767125", "2008/05/01 13:45:00", "3", "1234"),
                   Held("B", "-1.000000", "2.000000", "2008/05/02 00:00:00", "0")},
                  "東京駅\t35.681236\t139.767125\t2008/05/01 13:45:00\t3\n"
                  "B\t-1.000000\t2.000000\t2008/05/02 00:00:00\t0\n"},
        WriteCase{"a tab, a line end and quotes in names are quoted",
                  {Held("a\tb", "1.000000", "2.000000", "d", "1"),
                   Held("x\ny", "1.000000", "2.000000", "d", "1"),
                   Held("say \"hi\"", "1.000000", "2.000000", "d", "1")},
                  "\"a\tb\"\t1.000000\t2.000000\td\t1\n"
                  "\"x\ny\"\t1.000000\t2.000000\td\t1\n"
                  "\"say \"\"hi\"\"\"\t1.000000\t2.000000\td\t1\n"},
        WriteCase{
            "an empty name stays an empty field", {Held("", "0", "0", "", "3")}, "\t0\t0\t\t3\n"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(ReadingTabSeparatedRows, TakesEveryLineWithAPoint) {
    const HeldRows rows =
        RowsFromTabSeparatedText(QString::fromUtf8(GetParam().text), kNow, QStringLiteral("5"));
    // Compares all rows at once, so a skipped line that slips in fails the case just as a missing
    // one does.
    EXPECT_EQ(rows, GetParam().rows) << GetParam().what;
}

// Only the coordinates decide whether a line becomes a row. Latitude 91 and longitude 181 drop
// theirs, while "not a date" and symbol 9 are replaced by the time and the default "5". A CR LF
// inside a quoted name counts as one line end and gives one blank. A comma in a name turns
// full-width, as the page file separates its fields by commas.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTabSeparatedRows,
    ::testing::Values(
        ReadCase{"a header line, then two points with CR LF ends",
                 "名称\t緯度\t経度\t日付\t記号\r\n"
                 "東京駅\t35.681236\t139.767125\t2008/05/01 13:45:00\t3\r\n"
                 "大阪\t34.7025\t135.4959\t2008/5/2\t6\r\n",
                 {Held("東京駅", "35.681236", "139.767125", "2008/05/01 13:45:00", "3"),
                  Held("大阪", "34.702500", "135.495900", "2008/05/02 00:00:00", "6")}},
        ReadCase{"only name and coordinates: the date now, the default symbol",
                 "A\t1\t2",
                 {Held("A", "1.000000", "2.000000", "2024/03/09 08:07:06", "5")}},
        ReadCase{"bad coordinates, out of range values and short lines are skipped",
                 "bad\tabc\t2\n"
                 "far\t91\t2\n"
                 "wide\t1\t181\n"
                 "short\t1\n"
                 "\n"
                 "ok\t-1.5\t-2.5\tnot a date\t9\n",
                 {Held("ok", "-1.500000", "-2.500000", "2024/03/09 08:07:06", "5")}},
        ReadCase{"quoted names keep quotes; tabs and line ends in them become blanks, commas "
                 "full-width commas",
                 "\"a\tb\"\t1\t2\t\t1\n"
                 "\"x\r\ny\"\t1\t2\t\t1\n"
                 "\"say \"\"hi\"\"\"\t1\t2\t\t1\n"
                 "A,B\t1\t2\t\t1\n",
                 {Held("a b", "1.000000", "2.000000", "2024/03/09 08:07:06", "1"),
                  Held("x y", "1.000000", "2.000000", "2024/03/09 08:07:06", "1"),
                  Held("say \"hi\"", "1.000000", "2.000000", "2024/03/09 08:07:06", "1"),
                  Held("A，B", "1.000000", "2.000000", "2024/03/09 08:07:06", "1")}},
        ReadCase{"degrees, minutes and seconds, and symbols as the selector lists them",
                 "度\t35度39分30.9秒\t139.5\t2008/05/01 13:45:00\t3:星\n",
                 {Held("度", "35.658583", "139.500000", "2008/05/01 13:45:00", "3")}},
        ReadCase{"text without tabs is no row", "35.681236,139.767125\n", {}},
        ReadCase{"a map address is no row", "https://www.google.com/maps/@35.6,139.7,15z", {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TabSeparatedRowsTest, WhatIsWrittenReadsBackAsTheSameRows) {
    // Both rows have the scale 6259, the one reading fills in. A row with another scale would not
    // come back the same, since the text doesn't carry it.
    const HeldRows rows = {
        Held("東京駅\t\"本屋\"", "35.681236", "139.767125", "2008/05/01 13:45:00", "3"),
        Held("ｶﾀｶﾅ", "-33.856784", "151.215297", "2020/12/31 23:59:59", "0")};
    // The tab in the first name is the one expected difference: it is written inside quotes but
    // read back as a blank, while the quotes around 本屋 survive.
    HeldRows expected = rows;
    expected[0][0] = QString::fromUtf8("東京駅 \"本屋\"");
    EXPECT_EQ(RowsFromTabSeparatedText(TabSeparatedRows(rows), kNow, QStringLiteral("3")),
              expected);
}
