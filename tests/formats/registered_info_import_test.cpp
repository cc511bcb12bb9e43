// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_format.h"
#include "base/shift_jis.h"
#include "formats/page_file.h"
#include "formats/registered_info.h"
#include "formats/registered_info_check.h"
#include "formats/registered_info_import.h"
#include "formats/registered_info_rows.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Imported points are dated with the time of reading, so a fixed time makes the expected date
// texts exact.
const QDateTime kReadAt{QDate(2008, 5, 1), QTime(13, 45, 0)};

QString fixture(const char* name) {
    return QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/") + QLatin1String(name);
}

// The points as the lines of a page file, for messages that show them.
QStringList linesOf(const PointList& points) {
    // Joins seven fields in page order. An empty description leaves the line ending in a comma.
    QStringList lines;
    for (const Point& point : points)
        lines << QStringList{point.name, point.latitude, point.longitude,  point.scale,
                             point.date, point.symbol,   point.description}
                     .join(u',');
    return lines;
}

class RegisteredInfoImportTest : public ::testing::Test {
protected:
    // Each test gets its own folder, which is deleted with the fixture, so files of the same name
    // in different tests can't meet.
    QTemporaryDir dir;

    // The file is closed and flushed when QFile goes out of scope, so the returned path can be
    // read at once. Opening with WriteOnly alone also truncates, which lets a loop write the same
    // name again. EXPECT is used because ASSERT can't return from a function that gives back a
    // value.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

// Device names and the names a page receives for them.
const struct NameCase {
    QString device;
    QString imported;
    // True as soon as the page name differs from the device name in one character, even where the
    // change is hard to see: a dropped variation selector or a swapped look-alike counts as much
    // as a question mark. An emoji takes two code units but becomes a single question mark.
    bool altered;
} kNameCases[] = {
    {QStringLiteral("東京駅"), QStringLiteral("東京駅"), false},
    {QStringLiteral("自宅(PC)"), QStringLiteral("自宅(PC)"), false},
    {QString(), QString(), false},
    {QStringLiteral("A,B"), QStringLiteral("A，B"), true},
    {QStringLiteral("A\r\nB"), QStringLiteral("A  B"), true},
    {QString::fromUcs4(U"caf\u00e9\U0001F600"), QStringLiteral("caf??"), true},
    // Swapped for the Windows twin that Shift-JIS holds.
    {QString::fromUcs4(U"A\u00acB"), QString::fromUcs4(U"A\uffe2B"), true},
    {QString::fromUcs4(U"A\u2014B"), QString::fromUcs4(U"A\u2015B"), true},
    {QString::fromUcs4(U"A\u301cB"), QString::fromUcs4(U"A\uff5eB"), true},
    {QString::fromUcs4(U"A\u001aB\u001c\u007f"), QStringLiteral("A B  "), true},
    {QString::fromUcs4(U"A\u200bB"), QStringLiteral("A?B"), true},
    {QString::fromUcs4(U"\u845b\U000E0100"), QString::fromUcs4(U"\u845b"), true},
    {QString(256, u'名'), QString(256, u'名'), false},
};

// Each point read holds the texts of its record's page line, the device's
// home and office entries left out.
TEST_F(RegisteredInfoImportTest, PointsAreThePageLinesOfTheRecords) {
    const QString path = fixture("three_records_office_second.bin");
    const Result<RegisteredInfoImport> read = ImportRegisteredInfoFile(path, kReadAt);
    ASSERT_TRUE(read) << read.errorText().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList expected;
    // The expected lines come from decoding the same file directly and formatting each record, so
    // the import is held to the line format the other functions share. The filter drops the office
    // record, which is the one counted in deviceEntries below.
    for (const RegisteredRecord& record : DecodeRegisteredInfo(file.readAll()))
        if (!IsReservedDeviceName(record.name))
            expected << PageLineOfRecord(record, FormatDateTime(kReadAt));
    QStringList lines;
    // The page line has 0 in its seventh field, where an imported point has an empty description.
    // The joined line ends in a comma, so appending 0 makes the two comparable.
    for (const QString& line : linesOf(read->points))
        lines << line + QStringLiteral("0");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(read->deviceEntries, 1);
    EXPECT_TRUE(read->complete);
}

} // namespace

// Every name goes through a real device file, so the conversion is tested on what decoding returns
// and not on the text in the table.
TEST_F(RegisteredInfoImportTest, NamesArriveAsAPageHoldsThemAndAlteredOnesAreReported) {
    for (const NameCase& c : kNameCases) {
        // Written as the export writes a point at 35.0, 135.0 (WGS84).
        RegisteredRecord record = RegisteredRecordFromRow(
            {}, QStringLiteral("35.0"), QStringLiteral("135.0"), QStringLiteral("4"));
        // The name is set after the row conversion, which has its own rules for names, so the file
        // holds the device's text exactly as the table gives it.
        record.name = c.device;
        const QString path = write(QStringLiteral("n.bin"), EncodeRegisteredInfo({record}));
        const Result<RegisteredInfoImport> read = ImportRegisteredInfoFile(path, kReadAt);
        ASSERT_TRUE(read) << read.errorText().toStdString();
        EXPECT_TRUE(read->complete);
        EXPECT_EQ(read->namesAltered, c.altered) << c.device.toStdString();
        ASSERT_EQ(read->points.size(), 1u);
        const Point& point = read->points[0];
        EXPECT_EQ(point.name, c.imported) << c.device.toStdString();
        // The coordinates were converted to the device's datum and back, which leaves the latitude
        // one millionth of a degree above 35.0. The date is the read time, as the record holds
        // none.
        EXPECT_EQ(
            QStringList({point.latitude, point.longitude, point.scale, point.date, point.symbol}),
            QStringList({"35.000001", "135.000000", "6259", "2008/05/01 13:45:00", "4"}));
    }
}

// Only a name equal to 自宅 or 会社 as a whole is left out. With a trailing space it is an ordinary
// point, imported with the space kept and not counted.
TEST_F(RegisteredInfoImportTest, HomeAndOfficeAreLeftOutAndCounted) {
    const struct {
        // The first case is the two markers without a record: an empty but complete import, not an
        // error.
        QByteArray bytes;
        QStringList names;
        int deviceEntries;
    } cases[] = {
        {QByteArray::fromHex("15021502"), {}, 0},
        {EncodeRegisteredInfo({{1, QStringLiteral("自宅"), 35, 135},
                               {2, QStringLiteral("A"), 35, 135},
                               {3, QStringLiteral("会社"), 35, 135}}),
         {QStringLiteral("A")},
         2},
        {EncodeRegisteredInfo({{1, QStringLiteral("自宅 "), 35, 135}}),
         {QStringLiteral("自宅 ")},
         0},
    };
    // The same file is rewritten for each case, and the last image, with 540 bytes, is shorter
    // than the 1612 bytes before it. The truncation in write() keeps old records from following
    // it.
    for (const auto& c : cases) {
        const auto read =
            ImportRegisteredInfoFile(write(QStringLiteral("d.dat"), c.bytes), kReadAt);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->complete);
        QStringList names;
        for (const Point& point : read->points)
            names << point.name;
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(read->deviceEntries, c.deviceEntries);
        // Leaving out device entries is reported by the count alone, so a warning here would mean
        // that something else was wrong with the file.
        EXPECT_TRUE(read->warnings.isEmpty());
    }
}

// The extension plays no part in how the content is read. Running out of bytes is not a read
// failure either, so complete stays true and the shortage shows up in the warnings.
TEST_F(RegisteredInfoImportTest, AnyNameIsReadAsTheDeviceFileAndAFileCutShortAsFarAsItGoes) {
    const QByteArray whole = EncodeRegisteredInfo(
        {{1, QStringLiteral("A"), 35, 135}, {2, QStringLiteral("B"), 36, 136}});
    // Cut inside the second record: its missing bytes read as zero.
    for (const char* name : {"R_ResisteredInfo.bin", "x.poi", "noextension"}) {
        // These 838 bytes give the second record 300 of its 536 bytes. Its symbol and name are
        // there, but the coordinates at offsets 520 and 528 are not, and it still counts as a
        // point.
        const auto read = ImportRegisteredInfoFile(
            write(QString::fromLatin1(name), whole.left(2 + 536 + 300)), kReadAt);
        ASSERT_TRUE(read) << name;
        EXPECT_TRUE(read->complete);
        ASSERT_EQ(read->points.size(), 2u) << name;
        EXPECT_EQ(read->points[0].name, QStringLiteral("A"));
        // The shape, and that the copy stops inside a record.
        ASSERT_EQ(read->warnings.size(), 2);
        // The order of the warnings is part of the check. The first is only searched for the file
        // name, while the second must match the shared text with the full native path.
        EXPECT_TRUE(read->warnings[0].contains(QString::fromLatin1(name)));
        EXPECT_EQ(read->warnings[1], EndsInsideRecordWarning(QDir::toNativeSeparators(
                                         dir.filePath(QString::fromLatin1(name)))));
    }
}

TEST_F(RegisteredInfoImportTest, AFileThatCannotBeOpenedIsAnError) {
    // A folder does exist at its path but can't be opened as a file, so it covers a different
    // failure from the absent name. Both errors must name the file.
    QDir(dir.path()).mkdir(QStringLiteral("folder.bin"));
    for (const char* name : {"absent.bin", "folder.bin"}) {
        const auto read = ImportRegisteredInfoFile(dir.filePath(QLatin1String(name)), kReadAt);
        ASSERT_FALSE(read) << name;
        EXPECT_TRUE(read.errorText().contains(QLatin1String(name))) << name;
    }
}
