// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "formats/page_file.h"
#include "formats/point_duplicates.h"
#include "support/qt_printers.h"
#include "support/same_place_cases.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

Point PointNamed(const QString& name, const QString& latitude = QStringLiteral("35.000000")) {
    return {name,
            latitude,
            QStringLiteral("135.000000"),
            QStringLiteral("6259"),
            QStringLiteral("2008/05/01 13:45:00"),
            QStringLiteral("3"),
            {}};
}

} // namespace

TEST(PointListPageFile, TextsThePageCannotHoldAreStoredAndThePointsTakeThem) {
    PointList points{PointNamed(QStringLiteral("A,B\r\nC")), PointNamed(QStringLiteral("熱🍣"))};
    PageTextChanges result;
    const QByteArray bytes = PageFileBytes(points, result);
    EXPECT_EQ(bytes, EncodeShiftJis(
                         QStringLiteral("A，B C,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n"
                                        "熱?,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n"))
                         .bytes);
    EXPECT_TRUE(result.cellsAdjusted);
    EXPECT_TRUE(result.lostCharacters);
    EXPECT_EQ(points[0].name, QStringLiteral("A，B C"));
    EXPECT_EQ(points[1].name, QStringLiteral("熱?"));
    // The line of a point is what the file holds, without its LF.
    EXPECT_EQ(PointLine(PointNamed(QStringLiteral("x,y"))),
              QStringLiteral("x，y,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0"));

    PointList plain{PointNamed(QStringLiteral("A"))};
    PageTextChanges untouched;
    PageFileBytes(plain, untouched);
    EXPECT_FALSE(untouched.cellsAdjusted);
    EXPECT_FALSE(untouched.lostCharacters);
}

TEST(PointListPageFile, ReadingStopsAtAShortLineAndSaysWhereWhenLinesFollow) {
    const QString good = QStringLiteral("A,35,135,6259,d,3,0");
    const struct {
        QStringList lines;
        int points;
        int stoppedAt;
    } cases[] = {
        {{good, good}, 2, 0},
        {{good, QStringLiteral("short,line"), good}, 1, 2},
        {{good, QString(), good}, 1, 2},
        {{QStringLiteral("x"), good, good}, 0, 1},
        // A short last line, or blank lines after it, ends the list quietly.
        {{good, QStringLiteral("short")}, 1, 0},
        {{good, QString(), QString()}, 1, 0},
        // Six fields are enough; more are left out.
        {{QStringLiteral("A,1,2,3,4,5"), QStringLiteral("B,1,2,3,4,5,0,extra")}, 2, 0},
    };
    for (const auto& c : cases) {
        const PageLinesRead read = PointsOfPageLines(c.lines);
        EXPECT_EQ(static_cast<int>(read.points.size()), c.points)
            << c.lines.join(u'|').toStdString();
        EXPECT_EQ(read.stoppedAtLine, c.stoppedAt) << c.lines.join(u'|').toStdString();
    }
    const PageLinesRead read = PointsOfPageLines({QStringLiteral("B,1,2,3,4,5,0,extra")});
    EXPECT_EQ(read.points[0],
              (Point{QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2"),
                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QString()}));
    EXPECT_TRUE(
        PageStopWarning(QStringLiteral("list.txt"), 7).contains(QStringLiteral("list.txt")));
    EXPECT_TRUE(PageStopWarning(QStringLiteral("list.txt"), 7).contains(QStringLiteral("7 行目")));
}

TEST(PointListPageFile, SaveAndReadKeepTheBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp0.tmp"));
    EXPECT_TRUE(ReadPageFile(path).ok()); // no file: no points
    EXPECT_TRUE(ReadPageFile(path)->points.empty());

    PointList points{PointNamed(QStringLiteral("東京駅")), PointNamed(QStringLiteral("B"))};
    ASSERT_TRUE(SavePageFile(points, path).ok());
    const Result<PageLinesRead> read = ReadPageFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->points, points);

    // A failed save leaves the old file as it was.
    const Status failed =
        SavePageFile(points, dir.filePath(QStringLiteral("no/such/folder/tmp0.tmp")));
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.errorText().isEmpty());
}

TEST(PointDuplicates, AddingLeavesOutPointsAlreadyThereUnderTheSameNameWithinAMetre) {
    const PointList existing{PointNamed(QStringLiteral("A")), PointNamed(QStringLiteral("B"))};
    PointList incoming{PointNamed(QStringLiteral("A")),
                       PointNamed(QStringLiteral("A"), QStringLiteral("35.0")),
                       PointNamed(QStringLiteral("A"), QStringLiteral("35.000008")),
                       PointNamed(QStringLiteral("A"), QStringLiteral("35.000010")),
                       PointNamed(QStringLiteral("C")),
                       PointNamed(QStringLiteral("C"))};
    incoming[0].date = QStringLiteral("other date"); // not part of the comparison
    const PointList fresh = PointsNotIn(existing, incoming);
    // "35.0" is the same place written another way, 35.000008 is 0.9 m
    // north; 35.000010 is 1.1 m north and so another point.
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0].latitude, QStringLiteral("35.000010"));
    EXPECT_EQ(fresh[1].name, QStringLiteral("C"));

    EXPECT_TRUE(IsDuplicatePoint(existing, {QStringLiteral("B"), QStringLiteral("35.000000"),
                                            QStringLiteral("135.000000")}));
    EXPECT_TRUE(IsDuplicatePoint(
        existing, {QStringLiteral("B"), QStringLiteral("35"), QStringLiteral("135.000000")}));
    EXPECT_FALSE(IsDuplicatePoint(
        existing, {QStringLiteral("B"), QStringLiteral("35.00001"), QStringLiteral("135")}));
    EXPECT_FALSE(IsDuplicatePoint(existing, {QStringLiteral("C"), QStringLiteral("35.000000"),
                                             QStringLiteral("135.000000")}));
    EXPECT_FALSE(IsDuplicatePoint(existing, {QStringLiteral("B")}));
}

TEST(PointDuplicates, SamePlaceNeedsTheSameNameAndCoordinatesWithinAMetre) {
    using namespace pinwright::testing;
    Point tokyo;
    tokyo.name = QString::fromUtf8(kSamePlaceName);
    tokyo.latitude = QString::fromUtf8(kSamePlaceLatitude);
    tokyo.longitude = QString::fromUtf8(kSamePlaceLongitude);
    for (const SamePlaceCase& c : kSamePlaceCases) {
        const QString name = QString::fromUtf8(c.name);
        const QString lat = QString::fromUtf8(c.latitude);
        const QString lon = QString::fromUtf8(c.longitude);
        EXPECT_EQ(IsSamePlace(tokyo.name, tokyo.latitude, tokyo.longitude, name, lat, lon), c.same)
            << c.name << " " << c.latitude << " " << c.longitude;
        // The rule of an import that adds to a page.
        EXPECT_EQ(IsDuplicatePoint(PointList{tokyo}, {name, lat, lon}), c.same)
            << c.name << " " << c.latitude << " " << c.longitude;
    }
    EXPECT_TRUE(IsSamePlace(QStringLiteral("x"), QString(), QString(), QStringLiteral("x"),
                            QString(), QString()))
        << "the same empty texts are the same, as before";
}
