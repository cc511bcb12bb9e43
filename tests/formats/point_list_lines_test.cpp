// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "formats/page_file.h"
#include "formats/point_list_lines.h"
#include "formats/text_encoding.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

// What reading the whole text at once gives: the points and the warning.
struct WholeRead {
    // Both readers below return this type, so their results can be compared field by field.
    PointList points;
    QStringList warnings;
};

// The reference for the reader that works in pieces: it decodes all bytes at once, splits at LF
// only, so that a CR stays in its line, and then parses the lines. A stoppedAtLine of 0 means that
// there is no stop to warn about.
WholeRead ReadWhole(const QByteArray& bytes) {
    const PageLinesRead read =
        PointsOfPageLines(SplitLines(DecodeDetectedText(bytes), LineRule::LfOnly));
    WholeRead whole{read.points, {}};
    if (read.stoppedAtLine > 0)
        whole.warnings << PageStopWarning(QStringLiteral("list.txt"), read.stoppedAtLine);
    return whole;
}

// Uses the same file name as ReadWhole(), because the name is part of the warning text and the
// warnings are compared as strings.
WholeRead ReadInPieces(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadOptions options;
    options.fileName = QStringLiteral("list.txt");
    WholeRead read;
    const Result<FormatReport> report = ReadPointListLines(buffer, options, [&](Point&& point) {
        read.points.push_back(std::move(point));
        return true;
    });
    // EXPECT and not ASSERT, as a fatal assertion can only be used in a function that returns
    // void. The if below therefore guards the access to the report.
    EXPECT_TRUE(report) << report.errorText().toStdString();
    if (report) {
        read.warnings = report->warnings;
        EXPECT_EQ(report->points, static_cast<int>(read.points.size()));
    }
    return read;
}

// Lines of every length, so that the pieces of the reader end inside lines,
// inside two-byte characters and right after line ends.
QString ManyLines(int count, const QString& name) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1%2,35.%3,139.%4,6259,2008/05/01 13:45:00,%5,0\n")
                    .arg(name, QString(i % 37, u'名'))
                    .arg(i)
                    .arg(i * 7)
                    .arg(i % 300);
    return text;
}

// Each case is read both ways and must give the same points and warnings. The long texts matter: a
// short one could fit into a single piece and would not test the joins between pieces, nor an
// encoding that only shows late in the file.
TEST(PointListLinesTest, PiecesReadAsTheWholeText) {
    const QString lines = ManyLines(30000, QStringLiteral("地点"));
    const QString ascii = ManyLines(30000, QStringLiteral("spot"));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"Shift-JIS", EncodeShiftJis(lines).bytes},
        {"UTF-8", lines.toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + lines.toUtf8()},
        {"no last line end", EncodeShiftJis(lines).bytes.chopped(1)},
        // Non-ASCII text only far into the file decides the encoding.
        {"UTF-8 late", ascii.toUtf8() + QStringLiteral("終わり,1,2,3,4,5,0\n").toUtf8()},
        {"Shift-JIS late", ascii.toUtf8() + EncodeShiftJis(QStringLiteral("終,1,2,3,4,5\n")).bytes},
        // Invalid UTF-8 after a first piece that is valid: Shift-JIS.
        {"invalid late", lines.toUtf8() + "\xFF,1,2,3,4,5,0\n"},
        // A short line ends the reading; text after it is warned about,
        // line feeds alone are not.
        {"stops with text after", ascii.toUtf8() + "a,b\n" + ascii.toUtf8()},
        {"stops at the end", ascii.toUtf8() + "a,b\n\n\n"},
        {"stops at an empty line", ascii.toUtf8() + "\n\n" + QByteArray(2'000'000, '\n') + "x"},
        {"CR kept in the line", "a,1,2,3,4,5\r\nb,1,2,3,4,5,0\r\n"},
        {"empty", QByteArray()},
        {"only a line end", "\n"},
        {"fields beyond six", "a,1,2,3,4,5,6,7,8\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WholeRead expected = ReadWhole(c.bytes);
        const WholeRead read = ReadInPieces(c.bytes);
        EXPECT_EQ(read.warnings, expected.warnings);
        // Fatal, because the loop below indexes both lists by the size of one of them.
        ASSERT_EQ(read.points.size(), expected.points.size());
        for (std::size_t i = 0; i < read.points.size(); ++i)
            ASSERT_EQ(read.points[i], expected.points[i]) << i;
    }
}

// The sink answers true for the first two points and false for the third. That third point has
// been handed over and counts, so the report says 3. Ending this way is not a stop at a bad line
// and gives no warning, although most of the text is unread.
TEST(PointListLinesTest, StopsWhenTheSinkHasEnough) {
    const QByteArray bytes = EncodeShiftJis(ManyLines(50000, QStringLiteral("地点"))).bytes;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    int taken = 0;
    const Result<FormatReport> report =
        ReadPointListLines(buffer, ReadOptions{}, [&taken](Point&&) { return ++taken < 3; });
    ASSERT_TRUE(report);
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(report->points, 3);
    EXPECT_TRUE(report->warnings.isEmpty());
}

// The expected point is the same line read without a shift and then moved by ShiftTokyoToWgs84(),
// so the reader has to apply exactly that conversion, once.
TEST(PointListLinesTest, TokyoDatumPointsAreMovedToWgs84) {
    const QByteArray bytes = "a,35.0,135.0,6259,2008/05/01 13:45:00,1,0\n";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadOptions options;
    options.tokyoDatum = true;
    PointList points;
    ASSERT_TRUE(ReadPointListLines(buffer, options, [&](Point&& point) {
        points.push_back(std::move(point));
        return true;
    }));
    Point expected = ReadWhole(bytes).points.at(0);
    ShiftTokyoToWgs84(expected);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], expected);
    // Guards against a shift that changes nothing, in which case the comparison above would hold
    // even if the option were ignored.
    EXPECT_NE(points[0].latitude, QStringLiteral("35.0"));
}

} // namespace
} // namespace pinwright
