// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_texts.h"
#include "base/shift_jis.h"
#include "formats/fav_list.h"
#include "formats/fav_list_format.h"
#include "formats/format_table.h"
#include "formats/poi_format.h"
#include "formats/registered_info_rows.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

const QDateTime kWhen{QDate(2008, 5, 1), QTime(13, 45, 0)};

const PointFormat& formatOf(const char* id) {
    return *StandardFormats().byId(QString::fromLatin1(id));
}

PointList somePoints(int count) {
    PointList points;
    for (int i = 0; i < count; ++i)
        points.push_back(MakePoint(QStringLiteral("地点%1").arg(i), 35.0 + i * 1e-4,
                                   135.0 + i * 1e-4, kWhen, i % 7));
    return points;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An output that takes no byte, as a full or removed card.
class RefusingDevice : public QIODevice {
public:
    RefusingDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

WriteOptions poiOptions() {
    WriteOptions options;
    options.formatOptions =
        PoiOptions{QStringLiteral("H\r\n#\r\n#NAME#=#LAT#/#LON#\r\n#\r\nF\r\n")};
    return options;
}

} // namespace

TEST(PointWriters, EveryWriterIsMadeButAPoiWithoutItsTemplate) {
    for (const QString& id : StandardFormats().writableIds()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteOptions options;
        options.fileName = QStringLiteral("out.") + id;
        const auto made = StandardFormats().byId(id)->writer(buffer, options);
        if (id == QStringLiteral("poi")) {
            ASSERT_FALSE(made);
            EXPECT_TRUE(made.errorText().contains(QStringLiteral("out.poi")));
            EXPECT_TRUE(made.errorText().contains(QStringLiteral("テンプレート")));
            EXPECT_TRUE(buffer.data().isEmpty());
        } else {
            EXPECT_TRUE(made) << id.toStdString() << made.errorText().toStdString();
        }
    }
    // The template of another format's options is none of the .poi's.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteOptions foreign;
    foreign.formatOptions = FavListOptions{};
    EXPECT_FALSE(formatOf("poi").writer(buffer, foreign));
    EXPECT_TRUE(formatOf("poi").writer(buffer, poiOptions()));
}

TEST(PointWriters, AnOutputThatRefusesBytesFailsWithTheFileName) {
    // Few points end in finish(), many fail while they are written.
    for (const int count : {1, 3000}) {
        for (const char* id : {"txt", "favlist", "poi", "bin", "gpx", "kml", "kmz", "geojson"}) {
            RefusingDevice refusing;
            WriteOptions options = poiOptions();
            options.fileName = QStringLiteral("card/out");
            const auto written = WritePoints(formatOf(id), refusing, somePoints(count), options);
            ASSERT_FALSE(written) << id << count;
            EXPECT_TRUE(written.errorText().contains(QStringLiteral("card/out"))) << id;
        }
    }
}

TEST(PointWriters, ManyPointsGiveTheBytesOfOneByOne) {
    // More than one piece of pending bytes: the same bytes as each point
    // written alone, between the start and the end of a file of no points
    // (nothing for the lists, the markers of a device file, the template's
    // header and footer of a .poi: each half of it).
    const PointList points = somePoints(3000);
    for (const char* id : {"txt", "favlist", "poi", "bin"}) {
        const auto bytesOf = [id](const PointList& some) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            EXPECT_TRUE(WritePoints(formatOf(id), buffer, some, poiOptions())) << id;
            return buffer.data();
        };
        const QByteArray frame = bytesOf({});
        const qsizetype start = frame.size() / 2;
        QByteArray expected = frame.left(start);
        for (const Point& point : points)
            expected += bytesOf({point}).chopped(frame.size() - start).mid(start);
        expected += frame.mid(start);
        const QByteArray all = bytesOf(points);
        EXPECT_GT(all.size(), 64 * 1024) << id;
        EXPECT_TRUE(all == expected) << id;
    }
}

TEST(PointWriters, FavListKeepsItsFolderInTheSideFile) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("card"));
    const QString list = dir.filePath(QStringLiteral("card/FavList.txt"));
    const PointList points = somePoints(2);
    const QByteArray expected =
        EncodeShiftJis(QStringLiteral("地点0,35.000000,135.000000,6259,2008/05/01 13:45:00,1\n"
                                      "地点1,35.000100,135.000100,6259,2008/05/01 13:45:00,1\n"))
            .bytes;

    WriteOptions options;
    options.formatOptions = FavListOptionsFor(dir.path(), list);
    const auto written = WritePointsFile(formatOf("favlist"), list, points, options);
    ASSERT_TRUE(written) << written.errorText().toStdString();
    EXPECT_TRUE(written->warnings.isEmpty());
    EXPECT_EQ(fileBytes(list), expected);
    EXPECT_EQ(fileBytes(dir.filePath(kFavListSideFileName)),
              (dir.filePath(QStringLiteral("card")) + QStringLiteral("/\r\n")).toUtf8());

    // No side file asked for: none written.
    QFile::remove(dir.filePath(kFavListSideFileName));
    ASSERT_TRUE(WritePointsFile(formatOf("favlist"), list, points, {}));
    EXPECT_FALSE(QFile::exists(dir.filePath(kFavListSideFileName)));

    // A side file that cannot be written leaves a warning; the list is written.
    QFile::remove(list);
    options.formatOptions = FavListOptionsFor(dir.filePath(QStringLiteral("no/such/folder")), list);
    const auto warned = WritePointsFile(formatOf("favlist"), list, points, options);
    ASSERT_TRUE(warned);
    ASSERT_EQ(warned->warnings.size(), 1);
    EXPECT_TRUE(
        warned->warnings[0].startsWith(QStringLiteral("bzn.tmpを書き込めませんでした。\r\n")));
    EXPECT_EQ(fileBytes(list), expected);
}

// The card's data file is the image of the page; the export writes it
// through the table: the same bytes.
TEST(PointWriters, TheDeviceFileWriterGivesTheCardsImage) {
    PointList points = somePoints(3);
    points[0].name = QStringLiteral("自宅");
    points[1].name = QString(300, u'長');
    points.emplace_back(); // a blank row
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto written = WritePoints(formatOf("bin"), buffer, points, {});
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->namesCut);
    EXPECT_EQ(written->points, 4);
    EXPECT_TRUE(buffer.data() == BuildRegisteredInfoImage(points));
    EXPECT_EQ(buffer.data().size(), 4 + 4 * 536);
}
