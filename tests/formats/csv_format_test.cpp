// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "formats/coordinate_text.h"
#include "formats/csv_text.h"
#include "interop_test_support.h"

#include <cmath>

using namespace pinwright;
using namespace pinwright::interop_test;

namespace {

// Checks CSV reading and writing from the parts up: coordinate cells, record splitting, separator
// and encoding detection, then complete files through the PointFormat that the fixture holds.
// Complete reads go through ReadBytes and are compared as the strings a page point holds, so
// rounding and date layout are under test too. Writes go through WritePoints and are compared byte
// for byte or after decoding. Dates are local text, which is why the fixture sets Japan time
// before a test body runs.
class CsvFormatTest : public ::testing::Test {
protected:
    // gtest constructs the fixture, and with it `csv`, before it calls SetUp, so the format
    // already exists when the time zone is set.
    void SetUp() override { UseJapanTime(); }
    // gtest builds a new fixture object for each test, so no format object is shared between
    // tests.
    std::unique_ptr<PointFormat> csv = MakeCsvFormat();
};

TEST(CoordinateText, ReadsDegreesAndDegreeMinuteSecondForms) {
    // 35 + 0.666667 + 0.014556 = 35.681222. The divisors 60.0 and 52.4 keep the arithmetic in
    // floating point; 40 / 60 in integers would be 0.
    const double dms = 35 + 40 / 60.0 + 52.4 / 3600;
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"35.681236", 35.681236},        {" -0.5 ", -0.5},
        {"35.681236N", 35.681236},       {"139.5 E", 139.5},
        {"35°40'52.4\"N", dms},          {"35°40′52.4″N", dms},
        {"N35°40'52.4\"", dms},          {"35°40'52.4\"S", -dms},
        {"35° 40' 52.4\"", dms},         {"35°40'", 35 + 40 / 60.0},
        {"北緯35度40分52.4秒", dms},     {"西経35度40分52.4秒", -dms},
        {"３５度４０分５２．４秒", dms}, {"35/40/52.4", dms},
        {"-35/40/52.4", -dms},
    };
    for (const auto& c : cases) {
        const auto value = ReadCoordinateText(QString::fromUtf8(c.text));
        // Must stop here on failure, since the next line dereferences the optional.
        ASSERT_TRUE(value.has_value()) << c.text;
        // 1e-9 degrees is about 0.1 mm on the ground, so this allows for floating-point noise but
        // not for a lost digit of the seconds.
        EXPECT_NEAR(*value, c.expected, 1e-9) << c.text;
    }
    for (const char* text :
         {"", "north", "35°61'0\"", "35/40/60", "35/40", "N35°E", "35 40", "1e3", "nan", "35.1.2"})
        EXPECT_FALSE(ReadCoordinateText(QString::fromUtf8(text)).has_value()) << text;
}

TEST(CsvText, SplitsRecordsAsRfc4180) {
    // Mixes the three line endings: CRLF after the first record, LF after the second and a lone CR
    // at the end, with another CRLF inside a quoted field that must stay part of the field.
    const QString text = QStringLiteral("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x\ny\r");
    CsvRecordReader reader(text, u',');
    QStringList fields;
    qint64 line = 0;
    ASSERT_TRUE(reader.next(fields, line));
    EXPECT_EQ(fields, (QStringList{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(line, 1);
    ASSERT_TRUE(reader.next(fields, line));
    EXPECT_EQ(fields, (QStringList{"two\r\nlines", "x"}));
    EXPECT_EQ(line, 2);
    ASSERT_TRUE(reader.next(fields, line));
    EXPECT_EQ(fields, QStringList{"y"});
    EXPECT_EQ(line, 4);
    // The final CR ends the record "y"; it does not open an empty fourth record.
    EXPECT_FALSE(reader.next(fields, line));
    EXPECT_FALSE(reader.unterminatedQuote());

    // After an unclosed quote next() returns false, just as at a normal end of text, so a caller
    // has to ask unterminatedQuote() to tell the two apart. The line reported is where the quote
    // opens (2), not where the text runs out (3).
    CsvRecordReader open(QStringLiteral("a\n\"b\nc"), u',');
    ASSERT_TRUE(open.next(fields, line));
    EXPECT_FALSE(open.next(fields, line));
    EXPECT_TRUE(open.unterminatedQuote());
    EXPECT_EQ(open.unterminatedQuoteLine(), 2);
}

TEST(CsvText, DetectsTheSeparatorAndTheEncoding) {
    EXPECT_EQ(DetectCsvDelimiter(u"name,lat,lon"), u',');
    // The second line holds two commas and two semicolons; the header, with two semicolons and no
    // comma, settles it.
    EXPECT_EQ(DetectCsvDelimiter(u"name;lat;lon\n1,2;3,4;5"), u';');
    EXPECT_EQ(DetectCsvDelimiter(u"name\tlat\tlon"), u'\t');
    // Separators inside quotes do not count, or the two semicolons would outnumber the one comma.
    EXPECT_EQ(DetectCsvDelimiter(u"\"a;b;c\",lat"), u',');
    // With no separator in the text the answer falls back to the comma.
    EXPECT_EQ(DetectCsvDelimiter(u"name"), u',');

    const QString japanese = QStringLiteral("名称,緯度");
    // The same text must come back from plain UTF-8, from UTF-8 with a byte order mark, which is
    // not left in the text, and from Shift-JIS.
    EXPECT_EQ(DecodeCsvBytes(japanese.toUtf8()), japanese);
    EXPECT_EQ(DecodeCsvBytes("\xEF\xBB\xBF" + japanese.toUtf8()), japanese);
    EXPECT_EQ(DecodeCsvBytes(EncodeShiftJis(japanese).bytes), japanese);

    // A field is quoted when it holds the separator, a quote or a line break, or starts with a
    // blank that a trimming reader would drop. Inner quotes are doubled.
    EXPECT_EQ(CsvField(QStringLiteral("plain"), u','), "plain");
    EXPECT_EQ(CsvField(QStringLiteral("a,b"), u','), "\"a,b\"");
    EXPECT_EQ(CsvField(QStringLiteral("say \"x\""), u','), "\"say \"\"x\"\"\"");
    EXPECT_EQ(CsvField(QStringLiteral("two\nlines"), u','), "\"two\nlines\"");
    EXPECT_EQ(CsvField(QStringLiteral(" padded"), u','), "\" padded\"");
}

TEST_F(CsvFormatTest, EnglishUtf8CsvWithQuotesAndDms) {
    const auto read = ReadBytes(*csv, FixtureBytes("english_utf8.csv"));
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    EXPECT_EQ(NamesOf(read.points),
              (QStringList{"Shinjuku, west exit", "Say \"cheese\"", "Two\r\nlines", "Slashes"}));
    EXPECT_EQ(read.result->skipped.noPosition, 2); // empty and "north"
    EXPECT_EQ(read.result->skipped.outOfRange, 1); // lat and lon swapped
    EXPECT_EQ(read.points[0].date, "2024/05/01 13:45:00");
    EXPECT_EQ(read.points[0].symbol, "3");
    EXPECT_EQ(read.points[1].date, "2008/05/01 13:45:00");
    EXPECT_EQ(read.points[1].symbol, "1");
    // 35°40'52.4" in the six decimals that page coordinates carry.
    EXPECT_EQ(read.points[2].latitude, "35.681222");
    EXPECT_EQ(read.points[2].longitude, "139.767111");
    EXPECT_EQ(read.points[2].date, "2024/05/01 13:45:00");
    EXPECT_EQ(read.points[2].symbol, "12");
    EXPECT_EQ(read.points[3].latitude, "35.681222");
}

TEST_F(CsvFormatTest, JapaneseShiftJisCsvFromExcel) {
    const auto read = ReadBytes(*csv, FixtureBytes("japanese_sjis.csv"));
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    // The fullwidth comma in the second name is an ordinary character, not a separator. "①"
    // belongs to Windows code page 932 but not to plain JIS X 0208, so a strict decoder would lose
    // it.
    EXPECT_EQ(NamesOf(read.points), (QStringList{"東京タワー", "金閣寺，鹿苑寺", "①丸数字"}));
    EXPECT_EQ(read.points[0].date, "2023/11/03 10:23:45");
    EXPECT_EQ(read.points[0].symbol, "7");
    EXPECT_EQ(read.points[1].latitude, "35.039389");
    EXPECT_EQ(read.points[1].longitude, "135.729194");
}

TEST_F(CsvFormatTest, HeaderNamesSeparatorsAndColumnOrder) {
    // Between them the cases vary column order, letter case, language and separator, put blank
    // lines before the header, and leave out the name column, which gives an empty name rather
    // than a refusal.
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"lng;Latitude;Title\n139.5;35.5;a\n", "a"},
        {"名前\t経度\t緯度\nb\t139.5\t35.5\n", "b"},
        {"\n\nLONGITUDE,LAT,名称,記号\n139.5,35.5,c,4\n", "c"},
        {"long,lat\n139.5,35.5\n", ""},
    };
    for (const auto& c : cases) {
        const auto read = ReadBytes(*csv, QByteArray(c.text));
        ASSERT_TRUE(read.result) << c.text << read.result.errorText().toStdString();
        ASSERT_EQ(read.points.size(), 1u) << c.text;
        EXPECT_EQ(read.points[0].name, QString::fromUtf8(c.name));
        EXPECT_EQ(read.points[0].latitude, "35.500000") << c.text;
        EXPECT_EQ(read.points[0].longitude, "139.500000") << c.text;
    }
}

TEST_F(CsvFormatTest, RefusedCsvNamesFileAndLine) {
    const struct {
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"name,x,y\na,1,2\n", "「p.csv」の 1 行目: 見出し行に緯度と経度の列がありません"},
        {"", "「p.csv」: 見出し行に緯度と経度の列がありません"},
        {"name,lat,lon\na,35,135\n\"b,35,135\n", "「p.csv」の 3 行目: 引用符"},
    };
    for (const auto& c : cases) {
        const auto read = ReadBytes(*csv, c.bytes, Options(QStringLiteral("p.csv")));
        ASSERT_FALSE(read.result) << c.expected;
        // Compares the start of the message, so the wording after it may change.
        EXPECT_TRUE(read.result.errorText().startsWith(QString::fromUtf8(c.expected)))
            << read.result.errorText().toStdString();
    }
}

TEST_F(CsvFormatTest, WritesUtf8WithBomOrShiftJis) {
    const PointList points{
        PagePoint("新宿, 西口", "35.690921", "139.700258", "2024/05/01 13:45:00", "3"),
        PagePoint("\"引用\"", "-33.856784", "151.215297", "", "12")};
    QByteArray bytes;
    ASSERT_TRUE(WritePoints(*csv, points, bytes));
    // Quotes go only around cells that need them: the first name has a comma, and the second has
    // its own quotes doubled. The empty date stays as an empty field (",,12"), which keeps the
    // symbol in its column.
    EXPECT_EQ(bytes,
              QByteArray("\xEF\xBB\xBF"
                         "name,lat,lon,date,symbol\r\n") +
                  QStringLiteral("\"新宿, 西口\",35.690921,139.700258,2024/05/01 "
                                 "13:45:00,3\r\n\"\"\"引用\"\"\",-33.856784,151.215297,,12\r\n")
                      .toUtf8());

    WriteOptions shiftJis;
    shiftJis.encoding = QStringLiteral("shift_jis");
    shiftJis.fileName = QStringLiteral("out.csv");
    QByteArray sjis;
    const auto written = WritePoints(
        *csv, {PagePoint("東京〜🗼", "35.0", "135.0", "2024/05/01 13:45:00", "1")}, sjis, shiftJis);
    ASSERT_TRUE(written);
    EXPECT_FALSE(sjis.startsWith("\xEF\xBB\xBF"));
    // The wave dash comes back as the fullwidth tilde, because code page 932 maps its bytes 81 60
    // to that character. The emoji has no Shift-JIS form and becomes a single "?", although it
    // takes two UTF-16 units.
    EXPECT_EQ(DecodeShiftJis(sjis),
              QStringLiteral("name,lat,lon,date,symbol\r\n東京～?,35.000000,135.000000,"
                             "2024/05/01 13:45:00,1\r\n"));
    // A replaced character does not fail the write; it is reported in a warning that names the
    // file.
    ASSERT_EQ(written->warnings.size(), 1);
    EXPECT_TRUE(written->warnings[0].startsWith("「out.csv」: Shift-JIS にない文字"));

    WriteOptions unknown;
    unknown.encoding = QStringLiteral("latin1");
    QByteArray none;
    const auto refused = WritePoints(*csv, points, none, unknown);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.errorText().contains("latin1"));
    // An unknown encoding is refused before any output is produced.
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(CsvFormatTest, Sniffing) {
    EXPECT_EQ(csv->sniff("name,lat,lon,date,symbol\r\nx,1,2"), 80);
    EXPECT_EQ(csv->sniff(FixtureBytes("english_utf8.csv")), 80);
    // Sniffing has to work on the head of a file, here its first 31 bytes.
    EXPECT_EQ(csv->sniff(FixtureBytes("japanese_sjis.csv").first(31)), 80);
    // Commas and coordinates without a header row score 0, so this line is not claimed as CSV.
    EXPECT_EQ(csv->sniff("T1,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n"), 0);
    EXPECT_EQ(csv->sniff("<gpx>"), 0);
    EXPECT_EQ(csv->id(), "csv");
}

} // namespace
