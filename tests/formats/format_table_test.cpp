// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_format.h"
#include "base/shift_jis.h"
#include "formats/format_table.h"
#include "formats/poi_format.h"
#include "formats/registered_info.h"
#include "formats/registered_info_check.h"
#include "formats/registered_info_rows.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Checks the table of formats: finding a format by id or extension, choosing a reader from the
// content and then the name, and reading and writing whole point lists through it. Most tests run
// on in-memory buffers; a few use fixture files or a temporary folder. The fixed time is passed as
// the read time, which becomes the date of points from device files, so the results can be
// compared as exact text.
const QDateTime kReadAt{QDate(2008, 5, 1), QTime(13, 45, 0)};

// The macro must expand to a string literal, since it is joined to "/formats/" at compile time.
QString fixture(const char* name) {
    return QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/") + QLatin1String(name);
}

// A file that cannot be opened gives an empty array, just like an empty file.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two lines of seven fields in Shift_JIS, each ended by LF. The write test below expects exactly
// these bytes back, so the coordinates carry six decimals as the writer gives them.
const QByteArray kPointLines =
    EncodeShiftJis(QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 "
                                  "13:45:00,3,0\n"
                                  "自宅,35.000000,135.000000,6259,2008/05/01 "
                                  "13:45:00,0,0\n"))
        .bytes;

// The id of the format the table picks for these bytes under this name, or
// the error text.
QString pickedFor(const QByteArray& bytes, const QString& name) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The name serves only as a hint for the choice; no file of that name needs to exist.
    const Result<const PointFormat*> format = StandardFormats().readerFor(buffer, name);
    // Looking at the content must leave the buffer at its start, because the chosen format then
    // reads from the same device.
    EXPECT_EQ(buffer.pos(), 0) << name.toStdString();
    return format ? format.value()->id() : QStringLiteral("error");
}

// Reads with whatever the options say. With empty options there is no file name, so the format has
// to be found from the content alone.
Result<PointsRead> readBytes(const QByteArray& bytes, ReadOptions options) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPoints(buffer, options);
}

} // namespace

TEST(FormatTable, FindsFormatsByIdAndExtension) {
    const FormatTable& table = StandardFormats();
    // The readable ids lack favlist, which is there for writing only; otherwise the two lists
    // agree, order included.
    EXPECT_EQ(table.readableIds(),
              (QStringList{"txt", "bin", "poi", "gpx", "kml", "kmz", "geojson", "csv"}));
    EXPECT_EQ(table.writableIds(),
              (QStringList{"txt", "bin", "favlist", "poi", "gpx", "kml", "kmz", "geojson", "csv"}));
    for (const QString& id : table.writableIds())
        EXPECT_EQ(table.byId(id)->id(), id);
    EXPECT_EQ(table.byId(QStringLiteral("gpxx")), nullptr);

    // Only the last extension counts, in either case and as a whole: x.txt.bak and x.csvx have no
    // writer, and neither has a file called just "txt". Both .bin and .dat lead to bin.
    const struct {
        const char* path;
        const char* writer; // "" for none
    } cases[] = {{"/a/x.txt", "txt"}, {"/a/X.TXT", "txt"}, {"/a/x.bin", "bin"},
                 {"/a/x.DAT", "bin"}, {"/a/x.poi", "poi"}, {"/a/x.csvx", ""},
                 {"/a/txt", ""},      {"/a/x.txt.bak", ""}};
    for (const auto& c : cases) {
        // No match gives a null pointer, which the next line turns into the empty id of the table
        // above.
        const PointFormat* format = table.writerByExtension(QString::fromUtf8(c.path));
        EXPECT_EQ(format ? format->id() : QString(), QString::fromUtf8(c.writer)) << c.path;
    }
    // Even under the export's own file name, .txt is read as a point list.
    EXPECT_EQ(table.readerByExtension(QStringLiteral("FavList.txt"))->id(), QStringLiteral("txt"));
}

TEST(FormatTable, ContentFirstThenTheExtension) {
    const QByteArray device = fileBytes(fixture("three_records_office_second.bin"));
    // Records take 536 bytes, so 600 bytes hold the first one whole and only a part of the second.
    const QByteArray cutShort = device.left(600);
    // The length is given because the text ends in a zero byte, at which the constructor without a
    // length would stop.
    const QByteArray picture("GIF89a\x01\x00", 8);
    const QByteArray prose = EncodeShiftJis(QStringLiteral("これは地点ではありません\n")).bytes;
    // The date field is just "d": a line need not have a well-formed date to be known as a point
    // line.
    const QByteArray utf8Lines =
        QStringLiteral("東京駅,35.681236,139.767125,6259,d,3,0\n").toUtf8();
    const struct {
        QByteArray bytes;
        const char* name;
        const char* picked;
    } cases[] = {
        // A file shaped like a device file is one whatever its name.
        {device, "RegisteredInfo.bin", "bin"},
        {device, "points.txt", "bin"},
        {device, "noextension", "bin"},
        // Cut short, only its extension makes it one.
        {cutShort, "R_ResisteredInfo.bin", "bin"},
        {cutShort, "x.dat", "bin"},
        {cutShort, "x.txt", "error"},
        // Point lines are a point list under any name; other text is none,
        // not even as .txt; an empty .txt is an empty list.
        {kPointLines, "list.txt", "txt"},
        {kPointLines, "list.dat", "txt"},
        {utf8Lines, "-", "txt"},
        {prose, "notes.txt", "error"},
        {QByteArray(), "empty.txt", "txt"},
        {prose, "notes.bin", "error"},
        {prose, "notes.md", "error"},
        {prose, "spot.poi", "poi"},
        // No known format and not shaped like a device file.
        {picture, "not_a_device_file.dat", "error"},
        {picture, "x.poi", "error"},
    };
    // Refusals come back from pickedFor as "error", so they are compared like any id.
    for (const auto& c : cases)
        EXPECT_EQ(pickedFor(c.bytes, QString::fromUtf8(c.name)), QString::fromUtf8(c.picked))
            << c.name;

    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    // The refusal has to name both the file at hand and the device file name RegisteredInfo.bin,
    // so the user learns what was expected.
    const auto refused = StandardFormats().readerFor(buffer, QStringLiteral("photo.dat"));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.errorText().contains(QStringLiteral("photo.dat")));
    EXPECT_TRUE(refused.errorText().contains(QStringLiteral("RegisteredInfo.bin")));
}

TEST(FormatTable, PointListsInShiftJisAndUtf8ReadTheSame) {
    const Result<PointsRead> sjis = readBytes(kPointLines, {});
    // The same text in another encoding, so any difference in the points would come from how the
    // bytes were decoded.
    const QByteArray utf8 = DecodeShiftJis(kPointLines).toUtf8();
    const Result<PointsRead> fromUtf8 = readBytes(utf8, {});
    // The three bytes in front are the UTF-8 byte order mark. It must not end up in the first
    // name.
    const Result<PointsRead> withBom = readBytes(QByteArray("\xEF\xBB\xBF") + utf8, {});
    ASSERT_TRUE(sjis && fromUtf8 && withBom);
    ASSERT_EQ(sjis->points.size(), 2u);
    EXPECT_EQ(sjis->points[0].name, QStringLiteral("東京駅"));
    EXPECT_EQ(fromUtf8->points, sjis->points);
    EXPECT_EQ(withBom->points, sjis->points);
    EXPECT_EQ(sjis->format->id(), QStringLiteral("txt"));

    // Written back: the bytes of the page.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // The points come from the UTF-8 input, yet the output equals the Shift_JIS bytes: the writer
    // does not keep the encoding that was read.
    const auto written =
        WritePoints(*StandardFormats().byId(QStringLiteral("txt")), out, fromUtf8->points, {});
    ASSERT_TRUE(written);
    EXPECT_EQ(written->points, 2);
    EXPECT_FALSE(written->textReplaced);
    EXPECT_EQ(out.data(), kPointLines);
}

TEST(FormatTable, APointListThatStopsEarlyWarnsWithTheLine) {
    ReadOptions options;
    options.fileName = QStringLiteral("list.txt");
    const auto read = readBytes(kPointLines + "broken line\n" + kPointLines, options);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->points.size(), 2u);
    ASSERT_EQ(read->report.warnings.size(), 1);
    EXPECT_TRUE(read->report.warnings[0].contains(QStringLiteral("list.txt")));
    EXPECT_TRUE(read->report.warnings[0].contains(QStringLiteral("3 行目")));
}

TEST(FormatTable, DeviceFilesReadAsTheStagingLinesOfTheImport) {
    const QString path = fixture("three_records_office_second.bin");
    ReadOptions options;
    // The expected page lines below are made with the same time, so the dates agree.
    options.readAt = kReadAt;
    const Result<PointsRead> read = ReadPointsFile(path, options);
    ASSERT_TRUE(read) << read.errorText().toStdString();
    // The fixture has three records. One bears a reserved name and is counted here, which leaves
    // two points.
    EXPECT_EQ(read->report.deviceEntries, 1);
    EXPECT_TRUE(read->report.warnings.isEmpty());

    // Each point holds the texts of its record's page line, the home and
    // office entries left out.
    QStringList lines;
    // Puts a point's fields in the order of a page line. A point has no field for the last column,
    // so a fixed 0 is added.
    for (const Point& point : read->points)
        lines << QStringList{point.name, point.latitude, point.longitude,    point.scale,
                             point.date, point.symbol,   QStringLiteral("0")}
                     .join(u',');
    QStringList recordLines;
    // The expected lines come straight from the record decoder, past the table, and leave out the
    // reserved names by the same rule.
    for (const RegisteredRecord& record : DecodeRegisteredInfo(fileBytes(path)))
        if (!IsReservedDeviceName(record.name))
            recordLines << PageLineOfRecord(record, FormatDateTime(kReadAt));
    EXPECT_EQ(lines, recordLines);
    EXPECT_EQ(lines.size(), 2);

    // Written back, then read: the two one-way datum shifts do not cancel
    // exactly, but the bytes are the export's.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // The format that read the file is used to write it, so readPoints' result must name one that
    // can do both.
    ASSERT_TRUE(WritePoints(*read->format, out, read->points, {}));
    // 4 bytes plus 536 for each record: two points make 1076.
    EXPECT_EQ(out.data().size(), 4 + 536 * static_cast<qsizetype>(read->points.size()));
    EXPECT_EQ(DecodeRegisteredInfo(out.data()).size(), read->points.size());
}

TEST(FormatTable, ACutShortDeviceFileIsReadAsFarAsItGoesWithAWarning) {
    ReadOptions options;
    options.fileName = QStringLiteral("R.bin");
    const QByteArray cut = fileBytes(fixture("three_records_office_second.bin")).left(600);
    const auto read = readBytes(cut, options);
    ASSERT_TRUE(read);
    // The first record is whole and is kept; the part of the second gives no point.
    EXPECT_EQ(read->points.size(), 1u);
    // The order matters here: first that the file does not have the right form, then that it ends
    // inside a record.
    ASSERT_EQ(read->report.warnings.size(), 2);
    EXPECT_TRUE(read->report.warnings[0].contains(QStringLiteral("になっていません")));
    // 600 bytes end inside the second record: said apart.
    EXPECT_EQ(read->report.warnings[1], EndsInsideRecordWarning(QStringLiteral("R.bin")));
}

TEST(FormatTable, ADeviceFileOfWholeRecordsWithoutItsEndMarkerWarnsOnce) {
    ReadOptions options;
    options.fileName = QStringLiteral("R.bin");
    QByteArray noEnd = fileBytes(fixture("three_records_office_second.bin"));
    // Overwrites the last byte instead of dropping it, so the size still fits whole records and
    // the warning about ending inside a record must stay away.
    noEnd[noEnd.size() - 1] = '\0';
    const auto read = readBytes(noEnd, options);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->report.warnings.size(), 1);
    EXPECT_TRUE(read->report.warnings[0].contains(QStringLiteral("になっていません")));
}

TEST(FormatTable, PoiFilesReadBackThroughTheTemplateWithinTheirResolution) {
    // The body holds the name twice and parts the coordinates with " / ". The second point is
    // called "a / b", so a name that contains the separator has to be matched as well.
    const PoiTemplate sections{QStringLiteral("HEAD"),
                               QStringLiteral("<#NAME#>\r\n #LAT# / #LON# (#NAME#)"),
                               QStringLiteral("FOOT")};
    const PointList points{MakePoint(QStringLiteral("東京駅"), 35.681236, 139.767125, kReadAt, 3),
                           MakePoint(QStringLiteral("a / b"), 34.5, 135.25, kReadAt, 0)};
    WriteOptions writeOptions;
    // The template travels as one text in the format options. Reading gets the same options
    // further down, because the file can only be matched against the template it was written with.
    writeOptions.formatOptions = PoiOptions{PoiTemplateText(sections)};
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(
        WritePoints(*StandardFormats().byId(QStringLiteral("poi")), out, points, writeOptions));
    // The head and the first entry are joined by CRLF, as are the lines within the entry.
    EXPECT_TRUE(DecodeShiftJis(out.data()).startsWith(QStringLiteral("HEAD\r\n<東京駅>\r\n 35,")));

    ReadOptions options;
    options.fileName = QStringLiteral("spot.poi");
    options.formatOptions = writeOptions.formatOptions;
    options.readAt = kReadAt;
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    // First pass: the sink drops the points, and only the success of the reading is checked.
    const Result<FormatReport> report =
        StandardFormats().byId(QStringLiteral("poi"))->read(in, options, [](Point&&) {
            return true;
        });
    ASSERT_TRUE(report);
    const auto read = [&] {
        PointList back;
        // The first pass has moved the device forward, so the second must start again from the
        // beginning.
        in.seek(0);
        StandardFormats().byId(QStringLiteral("poi"))->read(in, options, [&back](Point&& point) {
            back.push_back(std::move(point));
            // True asks for the next point; false would end the reading early.
            return true;
        });
        return back;
    }();
    ASSERT_EQ(read.size(), 2u);
    // The tolerance is 0.1 / 3600 + 0.00001, about 0.000038 degrees, or some 4 m of latitude.
    // Names and dates must come back exactly.
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, points[i].name);
        // 0.1" is about 3 m; the datum shift there and back adds a little.
        EXPECT_NEAR(LatitudeOf(read[i]), LatitudeOf(points[i]), 0.1 / 3600 + 1e-5);
        EXPECT_NEAR(LongitudeOf(read[i]), LongitudeOf(points[i]), 0.1 / 3600 + 1e-5);
        EXPECT_EQ(read[i].date, points[i].date);
    }

    // Without a template there is nothing to match against.
    ReadOptions bare;
    // Rewinds, so that the failure is due to the missing template and not to a device with nothing
    // left to read.
    in.seek(0);
    EXPECT_FALSE(StandardFormats().byId(QStringLiteral("poi"))->read(in, bare, [](Point&&) {
        return true;
    }));
}

TEST(FormatTable, AFailedWriteLeavesTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spot.poi"));
    {
        // The block ends the file's life, which closes it and puts "old" on disk before the
        // failing write begins.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const PointList points{MakePoint(QStringLiteral("A"), 35, 135, kReadAt, 0)};
    // A .poi without a template cannot be written.
    const auto failed =
        WritePointsFile(*StandardFormats().byId(QStringLiteral("poi")), path, points, {});
    EXPECT_FALSE(failed);
    // A failure must not have emptied or removed the file that was there.
    EXPECT_EQ(fileBytes(path), QByteArray("old"));

    const auto written = WritePointsFile(*StandardFormats().byId(QStringLiteral("txt")),
                                         dir.filePath(QStringLiteral("list.txt")), points, {});
    ASSERT_TRUE(written);
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("list.txt"))),
              QByteArray("A,35.000000,135.000000,6259,2008/05/01 13:45:00,0,0\n"));
    // Missing folders are not created; the write fails instead.
    EXPECT_FALSE(WritePointsFile(*StandardFormats().byId(QStringLiteral("txt")),
                                 dir.filePath(QStringLiteral("no/folder/list.txt")), points, {}));
}

TEST(FormatTable, DialogFiltersComeFromTheTable) {
    // The first entry gathers the extensions of the readable formats, so the dialog opens with
    // everything it can load in view.
    const QString open = StandardFormats().openFilter();
    EXPECT_TRUE(
        open.startsWith(QStringLiteral("読み込める地点ファイル|*.txt;*.bin;*.dat;*.poi;*.gpx;*.kml;"
                                       "*.kmz;*.geojson;*.json;*.csv;*.tsv|")))
        << open.toStdString();
    // Labels and patterns alternate, so a well-formed filter splits into an even number of parts:
    // "A|*.a|B|*.b" gives four.
    EXPECT_EQ(open.split(u'|').size() % 2, 0);
    const QString save = StandardFormats().saveFilter();
    // FavList shares ".txt" with the point list and has its own export.
    EXPECT_FALSE(save.contains(QStringLiteral("FavList")));
    EXPECT_TRUE(save.contains(QStringLiteral("*.bin;*.dat")));
    EXPECT_TRUE(save.contains(QStringLiteral("*.poi")));
}
