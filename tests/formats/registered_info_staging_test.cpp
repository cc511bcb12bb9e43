/*
 * Reads device files into a staging file of Shift-JIS page lines and checks both the returned
 * report and the bytes left on disk. Each test writes a device file or takes a stored one, passes
 * it to ReadRegisteredInfoIntoStaging with a staging path and a fixed read time, then compares the
 * StagingRead with the file. Some tests put old content in the staging file first, which shows
 * whether a read replaced it or left it alone. The rule they pin down is that a source that opens
 * replaces the old lines, while one that can't be opened changes nothing.
 */
#include "base/shift_jis.h"
#include "formats/registered_info.h"
#include "formats/registered_info_staging.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

const QDateTime kReadAt{QDate(2008, 5, 1), QTime(13, 45, 0)};

QString fixture(const char* name) {
    return QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/") + QLatin1String(name);
}

class StagingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it: members are initialized in the order of
    // their declaration. Only the path is set here, and no file exists until a test or a read
    // creates one.
    QString staging = dir.filePath(QStringLiteral("tmp"));

    // The file is flushed and closed on return, so a read can open it straight away.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QByteArray stagingBytes() const {
        QFile file(staging);
        // An empty staging file is a valid result, so a file that can't be opened gets a text of
        // its own and is not mistaken for one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList stagingLines() const {
        return SplitLines(DecodeShiftJis(stagingBytes()), LineRule::LfOnly);
    }
};

} // namespace

TEST_F(StagingTest, MarkersAloneGiveAnEmptyStagingFile) {
    // The old line makes the empty result below meaningful: it proves that the file was emptied,
    // not merely that nothing was added.
    write(QStringLiteral("tmp"), "old line,1,2,3,4,5,0\n");
    const StagingRead read = ReadRegisteredInfoIntoStaging(
        write("e.bin", QByteArray::fromHex("15021502")), staging, kReadAt);
    EXPECT_TRUE(read.opened && read.complete && read.staged);
    EXPECT_EQ(stagingBytes(), QByteArray());
    EXPECT_EQ(read.reservedSkipped, 0);
}

TEST_F(StagingTest, SkipsOfficeAndKeepsFileOrder) {
    const StagingRead read =
        ReadRegisteredInfoIntoStaging(fixture("three_records_office_second.bin"), staging, kReadAt);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.points, 2);
    EXPECT_EQ(read.reservedSkipped, 1) << "the office entry";
    const QStringList lines = stagingLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("東京駅,"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",6259,2008/05/01 13:45:00,3,0")));
    EXPECT_EQ(lines[1],
              QStringLiteral("自宅(PC),35.000001,135.000000,6259,2008/05/01 13:45:00,5,0"));
    // A skipped entry doesn't count as an altered name, as the two are reported separately.
    EXPECT_FALSE(read.namesAltered);
    // Shift-JIS, LF alone.
    EXPECT_FALSE(stagingBytes().contains('\r'));
    // These six bytes are 東京駅 in Shift-JIS, two for each character.
    EXPECT_TRUE(stagingBytes().startsWith(QByteArray::fromHex("938c8b9e8977")));
}

// A name of 256 code units fills its field and has no terminator, so reading must stop at the end
// of the field and the staging line must not shorten it.
TEST_F(StagingTest, FullLengthNameIsKeptWhole) {
    ReadRegisteredInfoIntoStaging(fixture("full_name.bin"), staging, kReadAt);
    const QStringList lines = stagingLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].section(u',', 0, 0).size(), 256);
}

TEST_F(StagingTest, EachReadReplacesTheFileAndIsDatedWhenRead) {
    const QString source = fixture("three_records_office_second.bin");
    ReadRegisteredInfoIntoStaging(source, staging, kReadAt);
    // Reading the same source a day later separates replacing from appending: two lines must
    // remain, not four, and both must carry the new date.
    ReadRegisteredInfoIntoStaging(source, staging, kReadAt.addDays(1));
    const QStringList lines = stagingLines();
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(QStringLiteral(",2008/05/02 13:45:00,"))) << line.toStdString();
}

// The source has to be opened before the staging file is touched, otherwise a failed read would
// destroy the lines of an earlier one.
TEST_F(StagingTest, UnopenableFileLeavesStagingAlone) {
    write(QStringLiteral("tmp"), "kept\n");
    QDir(dir.path()).mkdir(QStringLiteral("folder.bin"));
    for (const char* name : {"absent.bin", "folder.bin"}) {
        const StagingRead read =
            ReadRegisteredInfoIntoStaging(dir.filePath(QLatin1String(name)), staging, kReadAt);
        EXPECT_FALSE(read.opened) << name;
        EXPECT_FALSE(read.errorText.isEmpty()) << name;
        EXPECT_EQ(stagingBytes(), QByteArray("kept\n")) << name;
    }
}

TEST_F(StagingTest, UnwritableStagingLeavesNoStaleFile) {
    // The parent folder doesn't exist, so the source can be read but the staging file can't be
    // created. That is why opened is true while staged is false.
    const QString badStaging = dir.filePath(QStringLiteral("no-such-folder/tmp"));
    const StagingRead read = ReadRegisteredInfoIntoStaging(
        fixture("three_records_office_second.bin"), badStaging, kReadAt);
    EXPECT_TRUE(read.opened);
    EXPECT_FALSE(read.staged);
    EXPECT_FALSE(read.errorText.isEmpty());
    EXPECT_FALSE(QFile::exists(badStaging));
}

TEST_F(StagingTest, NamesThatCannotPassAsTheyAreAreReplacedAndReported) {
    const struct {
        QString name;
        QString staged;
    } cases[] = {
        {QStringLiteral("A,B"), QStringLiteral("A，B")},
        {QStringLiteral("A\r\nB"), QStringLiteral("A  B")},
        {QString::fromUcs4(U"caf\u00e9\U0001F600"), QStringLiteral("caf??")},
        // Swapped for the Windows twin that the file holds.
        {QString::fromUcs4(U"A\u00acB"), QString::fromUcs4(U"A\uffe2B")},
        {QString::fromUcs4(U"A\u2014B"), QString::fromUcs4(U"A\u2015B")},
        {QString::fromUcs4(U"A\u301cB"), QString::fromUcs4(U"A\uff5eB")},
        // Control characters other than line breaks.
        {QString::fromUcs4(U"A\u001aB\u001c\u007f"), QStringLiteral("A B  ")},
        // Invisible characters and a variation selector.
        {QString::fromUcs4(U"A\u200bB"), QStringLiteral("A?B")},
        {QString::fromUcs4(U"\u845b\U000E0100"), QString::fromUcs4(U"\u845b")},
    };
    // The altered flag must be set for each replacement, including those that are hard to see,
    // such as a dropped variation selector.
    for (const auto& c : cases) {
        const QString source =
            write(QStringLiteral("n.bin"), EncodeRegisteredInfo({{1, c.name, 35.0, 135.0}}));
        const StagingRead read = ReadRegisteredInfoIntoStaging(source, staging, kReadAt);
        EXPECT_TRUE(read.namesAltered) << c.name.toStdString();
        const QStringList lines = stagingLines();
        // A line break left in the name would give a second line here, and a comma left in it an
        // eighth field below.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].split(u',').size(), 7);
        EXPECT_EQ(lines[0].section(u',', 0, 0), c.staged);
    }
}
