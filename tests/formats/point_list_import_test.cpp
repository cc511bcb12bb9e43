// SPDX-License-Identifier: GPL-3.0-or-later
// A user's import of a point list leaves out lines whose coordinates are not
// numbers, naming each; without the option (the editor's own pages) every
// line is taken as it is.
#include "formats/point_list_lines.h"
#include "interop_test_support.h"

using namespace pinwright;
using namespace pinwright::interop_test;

namespace {

// Reads the bytes as "list.txt", with the skipping of lines switched by importing. The sink
// returns true for each point, so it never ends the reading early.
ReadOutcome ReadList(const QByteArray& bytes, bool importing) {
    QBuffer buffer;
    // QBuffer ignores setData() once it is open, so the bytes go in first.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadOptions options = Options(QStringLiteral("list.txt"));
    options.skipLinesWithoutCoordinates = importing;
    ReadOutcome outcome;
    outcome.result = ReadPointListLines(buffer, options, [&](Point&& point) {
        outcome.points.push_back(std::move(point));
        return true;
    });
    return outcome;
}

TEST(PointListImport, LinesWhoseCoordinatesAreNotNumbersAreSkippedByLine) {
    const QByteArray bytes = "A,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n"
                             "name,ilat,ilon,scale,date,symbol,0\n"
                             "B,35.1,,6259,2008/05/01 13:45:00,3,0\n"
                             "C,35.100000,135.100000,6259,2008/05/01 13:45:00,3,0\n";
    const ReadOutcome imported = ReadList(bytes, true);
    ASSERT_TRUE(imported.result.ok());
    EXPECT_EQ(NamesOf(imported.points), (QStringList{"A", "C"}));
    EXPECT_EQ(imported.result->skipped.noPosition, 2);
    ASSERT_EQ(imported.result->warnings.size(), 2);
    // Lines are counted from 1 over the whole file, skipped ones included, so the second bad line
    // is reported as 3. The warnings keep the order of the file.
    EXPECT_TRUE(imported.result->warnings[0].contains(QStringLiteral("2 行目")))
        << imported.result->warnings[0].toStdString();
    EXPECT_TRUE(imported.result->warnings[1].contains(QStringLiteral("3 行目")));
    EXPECT_TRUE(imported.result->warnings[0].contains(QStringLiteral("list.txt")));

    // The same bytes without the option give four points and no warning, even for the line with
    // the empty longitude.
    const ReadOutcome ownPage = ReadList(bytes, false);
    ASSERT_TRUE(ownPage.result.ok());
    EXPECT_EQ(ownPage.points.size(), 4u) << "the editor's pages are read as they are";
    EXPECT_TRUE(ownPage.result->warnings.isEmpty());
}

} // namespace
