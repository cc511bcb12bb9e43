// SPDX-License-Identifier: GPL-3.0-or-later
// CSV files as GPS and spreadsheet programs write them: marks or none,
// decimal commas, no header, "|" as the separator, date and time in two
// columns, UTF-8 with a stray byte, grid coordinates only. gpsbabel's
// "unicsv" reader is the independent reader for the shapes it reads.
#include "base/shift_jis.h"
#include "formats/csv_coordinate_cell.h"
#include "formats/csv_encoding.h"
#include "formats/csv_text.h"
#include "formats/format_table.h"
#include "interop_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

using namespace pinwright;
using namespace pinwright::interop_test;

namespace {

// Reads CSV shapes from fixture files through ReadPointsFile, and from bytes built in the test
// through a CSV format made directly, then checks points, warnings and refusals. The parameterised
// suite holds no expected values: it runs gpsbabel on the same file and compares the two readings,
// or skips when gpsbabel is absent. The encoding, cell and separator tests call the lower-level
// functions directly, which helps to place a failure seen on a complete file. Tests that compare
// local times must call UseJapanTime first.
QString CsvFixture(const char* name) {
    return QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/interop/csv/") + QLatin1String(name);
}

// No format is passed, so the read has to recognise the file as CSV by itself; several tests
// confirm this through format->id().
Result<PointsRead> ReadCsvFixture(const char* name) {
    return ReadPointsFile(CsvFixture(name), Options(QString::fromUtf8(name)));
}

// Coordinates are kept as numbers and turned into six-decimal text only when compared. The name
// stays empty if gpsbabel's output has no Name column.
struct GpsbabelPoint {
    double lat = 0;
    double lon = 0;
    QString name;
};

// The points gpsbabel reads from a file with its unicsv reader; nothing
// (and `found` false) when it is not installed.
std::vector<GpsbabelPoint> GpsbabelPoints(const QString& path, bool& found) {
    // Set before the first return, so the caller can tell "not installed" (skip) from "ran but
    // gave no points" (a failure).
    found = !QStandardPaths::findExecutable(QStringLiteral("gpsbabel")).isEmpty();
    if (!found)
        return {};
    QProcess process;
    // Output is unicsv as well, and "-F -" sends it to standard output. Whatever separator or
    // notation the fixture uses, the result parsed below is comma-separated with decimal degrees.
    process.start(QStringLiteral("gpsbabel"),
                  {QStringLiteral("-i"), QStringLiteral("unicsv"), QStringLiteral("-f"), path,
                   QStringLiteral("-o"), QStringLiteral("unicsv"), QStringLiteral("-F"),
                   QStringLiteral("-")});
    // A timeout is recorded as a failure but does not stop the function; the points are then taken
    // from whatever output has arrived.
    EXPECT_TRUE(process.waitForFinished(60000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    CsvRecordReader records(text, u',');
    QStringList header;
    qint64 line = 0;
    std::vector<GpsbabelPoint> points;
    if (!records.next(header, line))
        return points;
    // Columns are found by header name, not by a fixed position. A missing Name column gives -1,
    // which is handled when the point is built.
    const auto lat = header.indexOf(QStringLiteral("Latitude"));
    const auto lon = header.indexOf(QStringLiteral("Longitude"));
    const auto name = header.indexOf(QStringLiteral("Name"));
    QStringList fields;
    while (records.next(fields, line)) {
        // Skipping records shorter than the header keeps the column indexes in range. A point lost
        // this way still shows up in the caller's count check.
        if (fields.size() < header.size())
            continue;
        points.push_back(
            {fields[lat].toDouble(), fields[lon].toDouble(), name >= 0 ? fields[name] : QString()});
    }
    return points;
}

// The parameter is a fixture's file name, held as a pointer to a string literal that outlives the
// tests.
class CsvAsGpsbabelReadsIt : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { UseJapanTime(); }
};

// The project's own reading is checked before the search for gpsbabel, so a file that can no
// longer be read fails the test even where the comparison is skipped.
TEST_P(CsvAsGpsbabelReadsIt, GivesTheSamePoints) {
    const Result<PointsRead> read = ReadCsvFixture(GetParam());
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->format->id(), QStringLiteral("csv"));
    bool found = false;
    const std::vector<GpsbabelPoint> expected = GpsbabelPoints(CsvFixture(GetParam()), found);
    if (!found)
        GTEST_SKIP() << "gpsbabel is not installed";
    ASSERT_EQ(read->points.size(), expected.size());
    // Two empty lists have equal sizes and would pass without a single comparison, so an empty
    // reference counts as a failure.
    ASSERT_FALSE(expected.empty());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // gpsbabel writes six decimals, as the page does.
        EXPECT_EQ(read->points[i].latitude, QString::number(expected[i].lat, 'f', 6));
        // Compared as text, so sign and rounding must agree to the last digit: 8.04 minutes south
        // is 0.134 degrees and has to appear as "-0.134000".
        EXPECT_EQ(read->points[i].longitude, QString::number(expected[i].lon, 'f', 6));
        EXPECT_EQ(read->points[i].name, expected[i].name);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CsvAsGpsbabelReadsIt,
                         ::testing::Values("ddm_without_marks.csv",       // S0 08.040
                                           "dms_without_degree_sign.csv", // S0 08'02.4"
                                           "decimal_comma_semicolon.csv", // 1,2864°S with ";"
                                           "decimal_comma_tab.csv",       // 1,2864°S with tabs
                                           "pipe_separated.csv",          // "|" as the separator
                                           "date_and_time_columns.csv",   // date and time apart
                                           "utc_date_and_time.csv"),      // utc_d and utc_t
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the suffix is cut at the first dot: "decimal_comma_tab.csv"
                             // becomes "decimal_comma_tab". What remains must be unique within the
                             // suite.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(CsvOtherPrograms, ReadsFilesWithoutAHeaderRow) {
    const Result<PointsRead> read = ReadCsvFixture("without_header.csv");
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    // Two points mean that the first line was kept as data and not used up as a header.
    ASSERT_EQ(read->points.size(), 2u);
    EXPECT_EQ(read->points[0].latitude, QStringLiteral("35.972030"));
    EXPECT_EQ(read->points[0].longitude, QStringLiteral("-87.134700"));
    // The first point is literally called "name", so a data cell holding a usual header word must
    // not turn its row into a header.
    EXPECT_EQ(read->points[0].name, QStringLiteral("name"));
    EXPECT_EQ(read->points[1].name, QStringLiteral("Tokyo"));
}

TEST(CsvOtherPrograms, DateAndTimeFromOneColumnOrTwo) {
    // This is a plain TEST without a fixture, so it has to set the time zone itself.
    UseJapanTime();
    // The files must arrive at the same local time by different routes. For the UTC columns that
    // means adding nine hours: 04:45:10 becomes 13:45:10.
    const struct {
        const char* file;
        const char* date; // the page's local time (Japan)
    } cases[] = {
        {"date_and_time_columns.csv", "2024/05/01 13:45:10"},
        {"utc_date_and_time.csv", "2024/05/01 13:45:10"}, // 04:45:10 UTC
        {"japanese_date_and_time.csv", "2024/05/01 13:45:10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Result<PointsRead> read = ReadCsvFixture(c.file);
        ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
        ASSERT_EQ(read->points.size(), 1u);
        EXPECT_EQ(read->points[0].date, QString::fromUtf8(c.date));
    }
}

TEST(CsvOtherPrograms, ATitleLineBeforeTheHeaderIsPassedOverWithAWarning) {
    const Result<PointsRead> read = ReadCsvFixture("title_before_header.csv");
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->format->id(), QStringLiteral("csv"));
    ASSERT_EQ(read->points.size(), 1u);
    EXPECT_EQ(read->points[0].longitude, QStringLiteral("139.767125"));
    ASSERT_EQ(read->report.warnings.size(), 1);
    EXPECT_TRUE(read->report.warnings[0].contains(QStringLiteral("1 行目")))
        << read->report.warnings[0].toStdString();
}

TEST(CsvOtherPrograms, GridCoordinatesAloneAreRefusedNamingTheGrid) {
    const struct {
        const char* file;
        const char* grid;
    } cases[] = {{"utm_only.csv", "UTM"}, {"british_grid_only.csv", "British National Grid"}};
    // The message must name the grid system found, which tells the user more than the general
    // complaint about missing latitude and longitude columns.
    for (const auto& c : cases) {
        const Result<PointsRead> read = ReadCsvFixture(c.file);
        ASSERT_FALSE(read.ok()) << c.file;
        EXPECT_TRUE(read.errorText().contains(QString::fromUtf8(c.grid)))
            << read.errorText().toStdString();
    }
    // The Swiss case needs no fixture file: the bytes go straight to a CSV format, so format
    // recognition is not involved here.
    const ReadOutcome swiss =
        ReadBytes(*MakeCsvFormat(), "name,swiss_e,swiss_n\nBern,600000,200000\n");
    ASSERT_FALSE(swiss.result.ok());
    EXPECT_TRUE(swiss.result.errorText().contains(QStringLiteral("Swiss grid")));
}

TEST(CsvOtherPrograms, ATxtWithALatitudeHeaderIsCsvLookingPastBlankLines) {
    // The .txt suffix does not decide the format. The latitude header has to win, and the
    // description column has to survive along with the name.
    const Result<PointsRead> read = ReadCsvFixture("ilat_header.txt");
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read->format->id(), QStringLiteral("csv"));
    ASSERT_EQ(read->points.size(), 2u);
    EXPECT_EQ(read->points[1].name, QStringLiteral("Osaka"));
    EXPECT_EQ(read->points[1].description, QStringLiteral("castle"));
}

TEST(CsvOtherPrograms, ATxtThatIsNeitherAPointListNorCsvIsRefusedWithTheReason) {
    const Result<PointsRead> read = ReadCsvFixture("not_points.txt");
    ASSERT_FALSE(read.ok());
    // The refusal has to name both the file and the point list format, which a .txt might also
    // have been.
    EXPECT_TRUE(read.errorText().contains(QStringLiteral("not_points.txt")));
    EXPECT_TRUE(read.errorText().contains(QStringLiteral("地点リスト")))
        << read.errorText().toStdString();
}

// A UTF-8 file with stray bytes on at most 1 % of its lines stays UTF-8,
// those lines named; more bad lines, or no valid UTF-8 at all, is Shift-JIS.
TEST(CsvEncoding, Utf8WithAStrayByteIsNeverReadAsShiftJis) {
    // `lines` includes the header, and the name on line i is "Café i", so a name shows which line
    // it came from. The stray byte goes right before the comma: E9 opens a three-byte UTF-8
    // sequence, and a comma cannot continue one, so the line is certain to be invalid.
    const auto fileOf = [](int lines, const std::vector<int>& badLines) {
        QByteArray bytes = "name,lat,lon\n";
        for (int i = 2; i <= lines; ++i) {
            QByteArray name = QStringLiteral("Café %1").arg(i).toUtf8();
            if (std::find(badLines.begin(), badLines.end(), i) != badLines.end())
                name += '\xE9'; // Latin-1 é, not UTF-8
            bytes += name + ",35.5,139.5\n";
        }
        return bytes;
    };
    // Two bad lines in 200 are exactly 1 % and still count as UTF-8; three are 1.5 % and tip the
    // file over to Shift-JIS. The pure ASCII file reports utf8 as false because nothing in it
    // shows UTF-8, though its text is the same either way.
    const struct {
        QByteArray bytes;
        bool utf8;
        std::vector<qint64> replaced;
        bool mixed = false; // UTF-8 lines read as Shift-JIS, with a warning
    } cases[] = {
        {fileOf(200, {57}), true, {57}},
        {fileOf(200, {57, 120}), true, {57, 120}},
        {fileOf(200, {5, 6, 7}), false, {}, true},
        {fileOf(10, {}), true, {}},
        {QByteArray("name,lat,lon\nplain,35.5,139.5\n"), false, {}},
        {EncodeShiftJis(QStringLiteral("名称,緯度,経度\n東京駅,35.5,139.5\n")).bytes, false, {}},
    };
    for (const auto& c : cases) {
        const DecodedCsv decoded = DecodeCsvFile(c.bytes);
        EXPECT_EQ(decoded.utf8, c.utf8);
        EXPECT_EQ(decoded.replacedLines, c.replaced);
        EXPECT_EQ(decoded.utf8LinesReadAsShiftJis, c.mixed);
        if (c.utf8) {
            EXPECT_TRUE(decoded.text.contains(QStringLiteral("Café 8")));
        }
    }

    UseJapanTime();
    const ReadOutcome read = ReadBytes(*MakeCsvFormat(), fileOf(200, {57}), Options("cafe.csv"));
    ASSERT_TRUE(read.result.ok());
    ASSERT_EQ(read.points.size(), 199u);
    EXPECT_EQ(read.points[0].name, QStringLiteral("Café 2"));
    ASSERT_EQ(read.result->warnings.size(), 1);
    EXPECT_TRUE(read.result->warnings[0].contains(QStringLiteral("57")))
        << read.result->warnings[0].toStdString();
    EXPECT_TRUE(read.result->warnings[0].contains(QStringLiteral("cafe.csv")));

    // Falling back to Shift-JIS does not refuse the file; the read succeeds and one warning
    // mentions the encoding.
    const ReadOutcome mixed = ReadBytes(*MakeCsvFormat(), fileOf(200, {5, 6, 7}), Options("m.csv"));
    ASSERT_TRUE(mixed.result.ok());
    ASSERT_EQ(mixed.result->warnings.size(), 1);
    EXPECT_TRUE(mixed.result->warnings[0].contains(QStringLiteral("Shift-JIS")));
}

TEST(CsvCoordinateCell, ReadsWhatOtherProgramsWrite) {
    // 08'02.4" is 8 + 2.4 / 60 = 8.04 minutes, so the first three cells are one position, 0.134
    // degrees south, in three notations.
    const double quito = 8.04 / 60;
    // The delimiter is an input because it decides what a comma means: "1,2864°S" is -1.2864 in a
    // semicolon file and nothing in a comma file. A leading minus covers the minutes too, so "-78
    // 28.080" is -78.468 and not -77.532.
    const struct {
        const char* cell;
        QChar delimiter;
        std::optional<double> expected;
    } cases[] = {
        {"S0 08.040", u',', -quito},    // DDM without marks
        {"S0 08'02.4\"", u',', -quito}, // DMS without the degree sign
        {"0 08 02.4 S", u',', -quito},  // DMS without any mark
        {"N35 40.874", u',', 35 + 40.874 / 60},
        {"35°40.874'", u',', 35 + 40.874 / 60},
        {"-78 28.080", u',', -(78 + 28.08 / 60)},
        {"1,2864°S", u';', -1.2864},     // decimal comma beside ";"
        {"35,681236", u'\t', 35.681236}, // decimal comma beside tabs
        {"35.681236", u';', 35.681236},
        {"1,2864°S", u',', std::nullopt}, // a comma file has no decimal comma
        {"35 61.0", u',', std::nullopt},  // 61 minutes
        {"35.5 40", u',', std::nullopt},  // minutes after decimal degrees
        {"N35 40 S", u',', std::nullopt}, // two letters
        {"abc", u',', std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> read =
            ReadCsvCoordinateCell(QString::fromUtf8(c.cell), c.delimiter);
        // Comparing presence on both sides also catches a cell that should be refused but is read,
        // and it makes dereferencing the expected value below valid.
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.cell;
        if (read) {
            EXPECT_NEAR(*read, *c.expected, 1e-9) << c.cell;
        }
    }
}

TEST(CsvText, FindsTheSeparatorOnEveryLine) {
    EXPECT_EQ(DetectCsvDelimiter(u"name|lat|lon\nA|1|2"), u'|');
    // The data line alone is a tie, two semicolons against two decimal commas. The semicolon wins
    // because it also splits the header into three.
    EXPECT_EQ(DetectCsvDelimiter(u"name;lat;lon\nA;1,5;2,5"), u';');
    EXPECT_EQ(DetectCsvDelimiter(u"name\tlat\tlon\nA\t1,5\t2,5"), u'\t');
    // Blank lines are passed over, and a lone "|" inside a data cell does not outweigh the commas
    // found on both lines.
    EXPECT_EQ(DetectCsvDelimiter(u"\n\nname,lat,lon\nA|B,1,2"), u',');
    EXPECT_EQ(DetectCsvDelimiter(u"35.5, 139.5, x\n35.6, 139.6, y"), u',');
    // The title holds no separator, which must not trigger the comma fallback; the lines after it
    // decide.
    EXPECT_EQ(DetectCsvDelimiter(u"My points\nname;lat;lon\nA;1,5;2,5"), u';');
}

} // namespace
