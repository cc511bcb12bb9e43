// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "cli_files.h"
#include "cli_process.h"
#include "formats/registered_info.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pinwright::testing {
namespace {

// Runs the convert command on fixture files and on lists written by the tests, and checks the
// output file, the warnings on standard error and the exit code. Conversions between point lists,
// device files, .poi and the formats of other programs are compared byte for byte where the format
// is fixed, and field by field where dates or rounding get in the way. Input encoding, datum
// shift, file format detection and refusal of bad input are covered along the way. The helper here
// takes the output path twice, once among the arguments and once to read the result.
class Convert : public CliTest {
protected:
    // Runs convert and returns the output file's lines (Shift-JIS, LF).
    QStringList convertedLines(const QStringList& arguments, const QString& output) {
        const CliRun result = run(QStringList{"convert"} + arguments);
        // A helper that returns a value cannot use ASSERT, so a failed run is recorded here and
        // the lines read afterwards are whatever the file holds.
        EXPECT_EQ(result.exitCode, 0) << result.errText().toStdString();
        return SplitLines(DecodeShiftJis(readBytes(output)), LineRule::LfOnly);
    }
};

TEST_F(Convert, DeviceFileToPointListSkipsHomeAndMovesToWgs84) {
    const QString out = homePath("points.txt");
    const CliRun result = run({"convert", fixturePath("device.bin"), out});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.isEmpty());
    // The home entry was left out, and the user is told.
    EXPECT_TRUE(result.errText().contains(QStringLiteral("自宅または会社")))
        << result.errText().toStdString();

    const QString text = DecodeShiftJis(readBytes(out));
    const QStringList lines = SplitLines(text, LineRule::LfOnly);
    // 35.003198,134.997204 is what 35,135 in the Tokyo datum becomes in WGS84, as
    // TokyoDatumInputsAreMovedToWgs84 shows. The dates are masked and their form is checked on its
    // own below.
    EXPECT_EQ(withoutDates(lines),
              (QStringList{QStringLiteral("東京,35.003198,134.997204,6259,DATE,3,0"),
                           QStringLiteral("自宅(PC),35.503252,139.496796,6259,DATE,5,0")}));
    EXPECT_TRUE(lines.value(0).split(u',').value(4).contains(
        QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$"))));
    EXPECT_TRUE(text.endsWith(u'\n'));
    // The editor's staging file in the program folder is not touched.
    EXPECT_FALSE(QFile::exists(homePath("tmp")));
}

TEST_F(Convert, PointListToDeviceFileAndBackIsTheEditorsRoundTrip) {
    const QString bin = homePath("RegisteredInfo.bin");
    ASSERT_EQ(run({"convert", fixturePath("points.txt"), bin}).exitCode, 0);

    const QByteArray image = readBytes(bin);
    // Two records of 536 bytes and a marker of two bytes at either end make 1076.
    ASSERT_EQ(image.size(), 2 * 536 + 4);
    EXPECT_TRUE(image.startsWith("\x15\x02"));
    EXPECT_TRUE(image.endsWith("\x15\x02"));
    const std::vector<RegisteredRecord> records = DecodeRegisteredInfo(image);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, QStringLiteral("東京駅"));
    EXPECT_EQ(records[0].symbol, 3);
    // A point may never reach the device as its home entry.
    EXPECT_EQ(records[1].name, QStringLiteral("自宅(PC)"));
    // The list holds 35,135 in WGS84. The shift to the Tokyo datum lowers the latitude by 0.003197
    // and raises the longitude by 0.002796.
    EXPECT_NEAR(records[1].latitude, 34.996803, 1e-6);
    EXPECT_NEAR(records[1].longitude, 135.002796, 1e-6);

    // Back again: the two one-way transforms do not cancel exactly.
    const QString back = homePath("back.txt");
    // The last decimal may move by one: 35.681236 comes back as 35.681237, and 139.767125 as
    // 139.767124. The renamed home point keeps its new name on the way back.
    EXPECT_EQ(withoutDates(convertedLines({bin, back}, back)),
              (QStringList{QStringLiteral("東京駅,35.681237,139.767124,6259,DATE,3,0"),
                           QStringLiteral("自宅(PC),35.000001,135.000000,6259,DATE,0,0")}));
}

TEST_F(Convert, FavListAndPoiHaveTheEditorsBytes) {
    const QString fav = homePath("FavList.txt");
    // Without --to the .txt extension would make this an ordinary point list.
    ASSERT_EQ(run({"convert", fixturePath("points.txt"), fav, "--to", "favlist"}).exitCode, 0);
    // The last field is 1 for both points although their symbols in the list are 3 and 0. The name
    // stays 自宅 here; the (PC) is added for device files.
    EXPECT_EQ(readBytes(fav),
              EncodeShiftJis(QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 "
                                            "13:45:00,1\n"
                                            "自宅,35.000000,135.000000,6259,2008/05/01 "
                                            "13:45:00,1\n"))
                  .bytes);

    const QString poi = homePath("spot.poi");
    ASSERT_EQ(
        run({"convert", fixturePath("points.txt"), poi, "--template", fixturePath("template.txt")})
            .exitCode,
        0);
    // Coordinates are degrees, minutes and seconds in the Tokyo datum. 35 becomes 34.996803, which
    // is 34 degrees, 59.80818 minutes, and so 34,59,48.5. HEAD and FOOT come from the template,
    // and lines end in CR LF unlike in the list above.
    EXPECT_EQ(readBytes(poi), EncodeShiftJis(QStringLiteral("HEAD\r\n"
                                                            "<東京駅> 35,40,40.8 / 139,46,13.3\r\n"
                                                            "<自宅> 34,59,48.5 / 135,0,10.1\r\n"
                                                            "FOOT\r\n"))
                                  .bytes);
}

TEST_F(Convert, PoiUsesTheShippedTemplateOfTheProgramFolder) {
    const QString poi = homePath("spot.poi");
    // The fresh program folder has no template yet, so this run must fail, name the file it wanted
    // and leave no empty .poi behind.
    const CliRun missing = run({"convert", fixturePath("points.txt"), poi});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errText().contains(QStringLiteral("ストラーダpoiテンプレート.txt")));
    EXPECT_FALSE(QFile::exists(poi));

    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PINWRIGHT_SOURCE_DIR "/data/ストラーダpoiテンプレート.txt"),
                    homePath("ストラーダpoiテンプレート.txt")));
    ASSERT_EQ(run({"convert", fixturePath("points.txt"), poi}).exitCode, 0);
    const QString text = DecodeShiftJis(readBytes(poi));
    // The line ends on both sides make this match a whole line. The shipped template separates all
    // parts by commas, so the same point looks different from the one made with the test's
    // template.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n東京駅,35,40,40.8,139,46,13.3\r\n")))
        << text.toStdString();
}

TEST_F(Convert, AddAppendsWithTheEditorsDuplicateRule) {
    const QString list = homePath("list.txt");
    writeBytes(list, EncodeShiftJis(
                         QStringLiteral("東京駅,35.681236,139.767125,1,2001/01/01 00:00:00,1,0\n"
                                        "東京駅,35.68124,139.767125,1,2001/01/01 00:00:00,1,0\n"))
                         .bytes);
    // The incoming 東京駅 is left out although its date and symbol differ from those in the list. The
    // two lines already there both stay, even though they are almost the same point, so only
    // incoming points are held against the rule.
    EXPECT_EQ(
        convertedLines({fixturePath("points.txt"), list, "--add"}, list),
        (QStringList{QStringLiteral("東京駅,35.681236,139.767125,1,2001/01/01 00:00:00,1,0"),
                     QStringLiteral("東京駅,35.68124,139.767125,1,2001/01/01 00:00:00,1,0"),
                     QStringLiteral("自宅,35.000000,135.000000,6259,2008/05/01 13:45:00,0,0")}));

    // Without --add the list is replaced; --add on a missing list starts one.
    const QString fresh = homePath("fresh.txt");
    // Both fixture points arrive in the list that did not exist. In the next call the existing
    // three lines give way to two, which shows the replacement.
    EXPECT_EQ(convertedLines({fixturePath("points.txt"), fresh, "--add"}, fresh).size(), 2);
    EXPECT_EQ(convertedLines({fixturePath("points.txt"), list}, list).size(), 2);
}

TEST_F(Convert, TheFormatFollowsToElseTheExtension) {
    // An upper-case .TXT input is a point list too; --to wins over ".txt".
    const QString input = homePath("POINTS.TXT");
    ASSERT_TRUE(QFile::copy(fixturePath("points.txt"), input));
    const QString out = homePath("device.txt");
    ASSERT_EQ(run({"convert", input, out, "--to", "bin"}).exitCode, 0);
    // The size tells the formats apart: 1076 bytes is a device file of two points, whatever the
    // file is called.
    EXPECT_EQ(readBytes(out).size(), 2 * 536 + 4);

    const QString dat = homePath("x.DAT");
    ASSERT_EQ(run({"convert", input, dat}).exitCode, 0);
    // An upper-case .DAT chooses the device format too. Equal bytes also mean that nothing in the
    // file depends on the time of the run.
    EXPECT_EQ(readBytes(dat), readBytes(out));
}

TEST_F(Convert, ANameLongerThanTheDeviceFieldIsCutWithAWarning) {
    const QString input = homePath("long.txt");
    // 300 characters are 44 more than the field of 256 takes, so the cut is certain to happen.
    const QString name(300, u'長');
    writeBytes(input,
               EncodeShiftJis(name + ",35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n"
                                     "短い,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n")
                   .bytes);
    const QString out = homePath("RegisteredInfo.bin");
    const CliRun result = run({"convert", input, out});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.errText().contains(QStringLiteral("256 文字まで")))
        << result.errText().toStdString();
    const std::vector<RegisteredRecord> records = DecodeRegisteredInfo(readBytes(out));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, name.left(256));
    // The record after the long one must be intact, which shows that the surplus characters did
    // not run over into it.
    EXPECT_EQ(records[1].name, QStringLiteral("短い"));

    // Names that fit give no warning.
    const CliRun plain = run({"convert", fixturePath("points.txt"), out});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_FALSE(plain.errText().contains(QStringLiteral("256 文字まで")));
}

TEST_F(Convert, MalformedDeviceFilesAreReadAsFarAsTheyGoWithAWarning) {
    const QString out = homePath("out.txt");
    const CliRun truncated = run({"convert", fixturePath("truncated.bin"), out});
    // Damage is reported but is no failure: the readable points are still converted and the exit
    // code stays 0.
    EXPECT_EQ(truncated.exitCode, 0);
    EXPECT_TRUE(truncated.errText().contains(QStringLiteral("になっていません")))
        << truncated.errText().toStdString();
    // It ends inside its last record, as a copy the power cut short does.
    EXPECT_TRUE(truncated.errText().contains(QStringLiteral("記録の途中で終わっています")))
        << truncated.errText().toStdString();
    const QStringList lines = SplitLines(DecodeShiftJis(readBytes(out)), LineRule::LfOnly);
    // Has to be an ASSERT, because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("駅,35.003198,134.997204,6259,")));
    // The record cut short keeps its name; its missing coordinates read as 0.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("切れ,"))) << lines[1].toStdString();
    // The symbol 2 of the cut record is still read.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",2,0")));
}

TEST_F(Convert, AFileOfNoKnownFormatIsRefusedAndNothingIsWritten) {
    // Eight bytes of a picture under a device file's extension: no marker,
    // no records, no format that reads it.
    const QString out = homePath("out.txt");
    // Puts something in the output file first, so that a refusal which had already emptied or
    // replaced it would show.
    writeBytes(out, "old");
    const CliRun junk = run({"convert", fixturePath("not_a_device_file.dat"), out});
    EXPECT_EQ(junk.exitCode, 1);
    EXPECT_TRUE(junk.errText().contains(QStringLiteral("not_a_device_file.dat")))
        << junk.errText().toStdString();
    EXPECT_TRUE(junk.errText().contains(QStringLiteral("読み込める形式")));
    EXPECT_EQ(readBytes(out), QByteArray("old"));

    // Prose under any name but .txt, the same.
    const QString notes = homePath("notes.md");
    writeBytes(notes, "no points here\n");
    // The output would be a device file, so a missing x.bin means that text without points did not
    // turn into an empty one.
    EXPECT_EQ(run({"convert", notes, homePath("x.bin")}).exitCode, 1);
    EXPECT_FALSE(QFile::exists(homePath("x.bin")));
}

TEST_F(Convert, ContentDecidesTheInputFormatNotTheName) {
    // A device file called .txt is read as a device file.
    const QString disguised = homePath("device.txt");
    ASSERT_TRUE(QFile::copy(fixturePath("device.bin"), disguised));
    const QString out = homePath("out.txt");
    // The result is the same as for device.bin under its own name, datum shift and home handling
    // included.
    EXPECT_EQ(withoutDates(convertedLines({disguised, out}, out)),
              (QStringList{QStringLiteral("東京,35.003198,134.997204,6259,DATE,3,0"),
                           QStringLiteral("自宅(PC),35.503252,139.496796,6259,DATE,5,0")}));
    // Point lines called .dat are a point list.
    const QString list = homePath("list.dat");
    ASSERT_TRUE(QFile::copy(fixturePath("points.txt"), list));
    // No dates need masking, since a point list carries its own. The lines come back unchanged, so
    // the list was neither shifted nor renamed.
    EXPECT_EQ(convertedLines({list, out}, out),
              SplitLines(DecodeShiftJis(readBytes(fixturePath("points.txt"))), LineRule::LfOnly));
}

TEST_F(Convert, WhatPagePrintsConvertsBackUnchangedThroughStandardStreams) {
    QDir().mkpath(homePath("ptmp"));
    // The first page is tmp0.tmp, which is what page 1 prints.
    ASSERT_TRUE(QFile::copy(fixturePath("points.txt"), homePath("ptmp/tmp0.tmp")));
    const CliRun page = run({"page", "1"});
    ASSERT_EQ(page.exitCode, 0);

    // page's UTF-8 output on standard input, the point list on standard output.
    QTemporaryDir scratch;
    const QString printed = QDir(scratch.path()).filePath("printed.txt");
    writeBytes(printed, page.out);
    // runCli connects standard input to the null device, so this test has to start the process
    // itself to feed it a file.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PINWRIGHT_HOME"), home.path());
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(printed);
    process.start(cliProgram(), {"convert", "-", "-", "--to", "txt"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The input was UTF-8, the fixture is Shift-JIS. Equal bytes show that the input's encoding
    // was recognised and the output went back to that of a point list.
    EXPECT_EQ(process.readAllStandardOutput(), readBytes(fixturePath("points.txt")));

    // Standard output needs --to.
    EXPECT_EQ(run({"convert", fixturePath("points.txt"), "-"}).exitCode, 2);
}

TEST_F(Convert, TokyoDatumInputsAreMovedToWgs84) {
    const QString tokyo = homePath("tokyo.txt");
    writeBytes(tokyo, "A,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n");
    const QString out = homePath("out.txt");
    // The shift adds 0.003198 to the latitude and takes 0.002796 from the longitude. The date
    // stays, as it comes from the list and not from the moment of reading.
    EXPECT_EQ(convertedLines({tokyo, out, "--datum", "tokyo"}, out),
              (QStringList{"A,35.003198,134.997204,6259,2008/05/01 13:45:00,3,0"}));
    // Same input, same output file, no shift: only the option makes the difference.
    EXPECT_EQ(convertedLines({tokyo, out, "--datum", "wgs84"}, out),
              (QStringList{"A,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0"}));
    const CliRun unknown = run({"convert", tokyo, out, "--datum", "jgd2000"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.errText().contains(QStringLiteral("tokyo か wgs84")));
}

TEST_F(Convert, OtherProgramsFormatsGoOutAndComeBack) {
    const QString list = homePath("list.txt");
    const QByteArray line =
        EncodeShiftJis(QStringLiteral("東京駅,35.681236,139.767125,6259,2024/05/01 09:30:00,3,0\n"))
            .bytes;
    writeBytes(list, line);
    // Every format of other programs: out, and back into the same point list.
    for (const char* id : {"gpx", "kml", "kmz", "geojson", "csv"}) {
        // Names the format in any failure message from this round of the loop.
        SCOPED_TRACE(id);
        // The id serves as the extension as well, so the format is chosen by the file name without
        // --to.
        const QString file = homePath(QStringLiteral("out.") + QString::fromLatin1(id));
        const CliRun out = run({"convert", list, file});
        ASSERT_EQ(out.exitCode, 0) << out.errText().toStdString();
        const QString back = homePath("back.txt");
        const QStringList lines = convertedLines({file, back}, back);
        ASSERT_EQ(lines.size(), 1);
        const QStringList fields = lines[0].split(u',');
        // Name and coordinates must survive to the sixth decimal. The later fields are left out of
        // the comparison.
        EXPECT_EQ(fields.mid(0, 3),
                  (QStringList{QStringLiteral("東京駅"), "35.681236", "139.767125"}));
    }
    // CSV is UTF-8 with a byte-order mark unless the older tools' encoding is asked for.
    const QString csv = homePath("out.csv");
    ASSERT_EQ(run({"convert", list, csv}).exitCode, 0);
    // The byte-order mark comes directly before the header. The letter n is no hex digit, so the
    // escape before it ends where it should.
    EXPECT_TRUE(readBytes(csv).startsWith("\xEF\xBB\xBFname,lat,lon"));
    EXPECT_TRUE(readBytes(csv).contains(QStringLiteral("東京駅").toUtf8()));
    ASSERT_EQ(run({"convert", list, csv, "--encoding", "shift_jis"}).exitCode, 0);
    // Starting with the header itself means that there is no byte-order mark in front of Shift-JIS
    // text.
    EXPECT_TRUE(readBytes(csv).startsWith("name,lat,lon"));
    EXPECT_TRUE(readBytes(csv).contains(EncodeShiftJis(QStringLiteral("東京駅")).bytes));
    // The encoding is a CSV matter only.
    EXPECT_EQ(run({"convert", list, homePath("x.gpx"), "--encoding", "shift_jis"}).exitCode, 2);
}

TEST_F(Convert, APoiWrittenByTheExportReadsBack) {
    const QString poi = homePath("spot.poi");
    ASSERT_EQ(
        run({"convert", fixturePath("points.txt"), poi, "--template", fixturePath("template.txt")})
            .exitCode,
        0);
    const QString back = homePath("back.txt");
    const QStringList lines =
        withoutDates(convertedLines({poi, back, "--template", fixturePath("template.txt")}, back));
    // Within the 0.1" of the file: the datum shift there and back moves a
    // point by a few metres at most.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("東京駅,35.6812"))) << lines[0].toStdString();
    // 35 is stored as 34,59,48.5, which is 34.996806 and lies about 0.000003 above the exact
    // 34.996803. It therefore comes back slightly over 35 and keeps the prefix; a result just
    // under it would read 34.9999.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("自宅,35.0000"))) << lines[1].toStdString();

    // Without a template the .poi cannot be read.
    const CliRun bare = run({"convert", poi, back});
    EXPECT_EQ(bare.exitCode, 1);
    EXPECT_TRUE(bare.errText().contains(QStringLiteral("テンプレート")));
}

TEST_F(Convert, APointListThatStopsEarlyIsReadToThereWithAWarning) {
    const QString input = homePath("list.txt");
    writeBytes(input, "A,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n"
                      "cut short\n"
                      "B,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n");
    const QString out = homePath("out.txt");
    const CliRun result = run({"convert", input, out});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.errText().contains(QStringLiteral("2 行目")))
        << result.errText().toStdString();
    // Only A is kept. B is a good line, but it comes after the one where reading stopped.
    EXPECT_EQ(SplitLines(DecodeShiftJis(readBytes(out)), LineRule::LfOnly).size(), 1);
}

TEST_F(Convert, FailuresLeaveNoOutputAndSaySo) {
    const QString out = homePath("out.bin");
    // Exit code 1 stands for work that failed, such as a missing file, a folder as input or an
    // output folder that does not exist. Exit code 2 stands for command lines that make no sense:
    // an unknown format, no output, or --add and --template together with a device file.
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"convert", homePath("missing.bin"), out}, 1},
        {{"convert", home.path(), out}, 1}, // a folder is no file
        {{"convert", fixturePath("points.txt"), homePath("no/such/folder/out.bin")}, 1},
        {{"convert", fixturePath("points.txt"), out, "--template", homePath("none.txt"), "--to",
          "poi"},
         1},
        {{"convert", fixturePath("points.txt"), homePath("out.xyz")}, 2},
        {{"convert", fixturePath("points.txt"), out, "--to", "xyz"}, 2},
        {{"convert", fixturePath("points.txt"), out, "--add"}, 2},
        {{"convert", fixturePath("points.txt"), out, "--template", fixturePath("template.txt")}, 2},
        {{"convert", fixturePath("points.txt")}, 2},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty());
        EXPECT_TRUE(result.out.isEmpty());
        // Checked after every case, also those that name another output, so none of them can leave
        // a stray out.bin for the next.
        EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
} // namespace pinwright::testing

namespace pinwright::testing {
namespace {

// Adds nothing to CliTest but a suite name of its own. convertedLines belongs to Convert, so these
// tests run the tool and decode the output themselves.
class ConvertOtherPrograms : public CliTest {};

// Points without a symbol get the editor's default symbol, from the program
// folder's pinwright.ini (3 before the editor first ran).
TEST_F(ConvertOtherPrograms, PointsWithoutASymbolGetTheEditorsDefault) {
    const QString csv = homePath("in.csv");
    writeBytes(csv, "name,lat,lon\nA,35.5,139.5\n");
    const QString out = homePath("out.txt");
    // The default symbol is the second line of the settings. 7 is taken as it is, 2.6 comes out as
    // 3, and an empty line gives 0, not the 3 used when there is no file.
    const struct {
        const char* settings; // nullptr: no pinwright.ini
        const char* symbol;
    } cases[] = {{nullptr, "3"},
                 {"C:\\pw\\\r\n7\r\n", "7"},
                 {"C:\\pw\\\r\n2.6\r\n", "3"},
                 {"C:\\pw\\\r\n\r\n", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "none");
        // The settings of the round before would otherwise still be there and decide the result.
        QFile::remove(homePath("pinwright.ini"));
        if (c.settings)
            writeBytes(homePath("pinwright.ini"), c.settings);
        const CliRun result = run({"convert", csv, out});
        ASSERT_EQ(result.exitCode, 0) << result.errText().toStdString();
        const QStringList fields = DecodeShiftJis(readBytes(out)).split(u'\n').first().split(u',');
        // Guards the access to the sixth field below: a point line has seven.
        ASSERT_EQ(fields.size(), 7);
        EXPECT_EQ(fields[5], QString::fromUtf8(c.symbol));
        // The file may exist afterwards only if this round wrote it.
        EXPECT_EQ(QFile::exists(homePath("pinwright.ini")), c.settings != nullptr)
            << "convert creates no settings";
    }
}

TEST_F(ConvertOtherPrograms, PointsOutsideJapanAreKeptWithAWarning) {
    const QString csv = homePath("trip.csv");
    writeBytes(csv, "name,lat,lon\nTokyo,35.681236,139.767125\nSydney,-33.8568,151.2153\n"
                    "London,51.5,-0.12\n");
    const QString out = homePath("out.txt");
    const CliRun result = run({"convert", csv, out});
    ASSERT_EQ(result.exitCode, 0) << result.errText().toStdString();
    // One line end per point, so all three were written, the two outside Japan included.
    EXPECT_EQ(DecodeShiftJis(readBytes(out)).count(u'\n'), 3);
    EXPECT_TRUE(result.errText().contains(QStringLiteral("日本の範囲")))
        << result.errText().toStdString();
    // Sydney and London are counted, Tokyo is not, and a warning that names a point lets the user
    // find it.
    EXPECT_TRUE(result.errText().contains(QStringLiteral("2 件")));
    EXPECT_TRUE(result.errText().contains(QStringLiteral("Sydney")));

    // With only Tokyo left the warning must go away, which shows that it depends on the points and
    // not on the format.
    writeBytes(csv, "name,lat,lon\nTokyo,35.681236,139.767125\n");
    EXPECT_FALSE(run({"convert", csv, out}).errText().contains(QStringLiteral("日本の範囲")));
}

// An imported point list leaves out a line whose coordinates are not
// numbers and names it.
TEST_F(ConvertOtherPrograms, PointListLinesWithoutCoordinatesAreSkippedByLine) {
    const QString list = homePath("list.txt");
    // Line B has all seven fields and fails by its coordinates alone, so only that line is
    // skipped. A line that is no point line at all ends the reading, as the test of a list that
    // stops early shows.
    writeBytes(list, "A,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n"
                     "B,north,east,6259,2008/05/01 13:45:00,3,0\n"
                     "C,35.100000,135.100000,6259,2008/05/01 13:45:00,3,0\n");
    const QString out = homePath("out.txt");
    const CliRun result = run({"convert", list, out});
    ASSERT_EQ(result.exitCode, 0) << result.errText().toStdString();
    const QString written = DecodeShiftJis(readBytes(out));
    EXPECT_TRUE(written.startsWith(u"A,"));
    EXPECT_FALSE(written.contains(u"B,"));
    // C comes after the bad line, so finding it shows that reading went on.
    EXPECT_TRUE(written.contains(u"C,"));
    EXPECT_TRUE(result.errText().contains(QStringLiteral("2 行目")))
        << result.errText().toStdString();
}

} // namespace
} // namespace pinwright::testing
