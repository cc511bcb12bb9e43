/*
 * Checks how a path is sorted into one of two file kinds, and how a file of either kind is loaded
 * into a list of points. An import takes the list to change, the path, the kind, a mode that
 * replaces or appends, and the time of reading. It gives back either a report or an error text.
 * The main test runs two imports in a row on the same list, a text file and then a binary one, so
 * the names left in it show both what was kept and in which order.
 */
#include "formats/point_file_import.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// A fixed time of reading, so that no result here depends on the clock.
const QDateTime kReadAt{QDate(2008, 5, 1), QTime(13, 45, 0)};

QString fixture(const char* name) {
    return QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/") + QLatin1String(name);
}

QStringList names(const PointList& points) {
    QStringList result;
    for (const Point& point : points)
        result << point.name;
    return result;
}

} // namespace

// Only the last extension counts: "list.txt.bak" is not text, and neither is "txt", which has no
// dot. Any other name in the table, known extension or not, falls to RegisteredInfo instead of
// being refused.
TEST(PointFileImport, KindFollowsTheTxtExtensionInAnyCase) {
    const struct {
        const char* path;
        PointFileKind kind;
    } cases[] = {{"/a/list.txt", PointFileKind::Text},
                 {"/a/LIST.TXT", PointFileKind::Text},
                 {"/a/list.Txt", PointFileKind::Text},
                 {"/a/RegisteredInfo.bin", PointFileKind::RegisteredInfo},
                 {"/a/x.poi", PointFileKind::RegisteredInfo},
                 {"/a/x.dat", PointFileKind::RegisteredInfo},
                 {"/a/R_ResisteredInfo", PointFileKind::RegisteredInfo},
                 {"/a/txt", PointFileKind::RegisteredInfo},
                 {"/a/list.txt.bak", PointFileKind::RegisteredInfo}};
    for (const auto& c : cases)
        EXPECT_EQ(PointFileKindOf(QString::fromUtf8(c.path)), c.kind) << c.path;
}

TEST(PointFileImport, ReplacesOrAppendsBothKinds) {
    QTemporaryDir dir;
    // The upper-case extension makes PointFileKindOf() part of this test too: the file has to be
    // read as text.
    const QString text = dir.filePath(QStringLiteral("list.TXT"));
    {
        // The inner block ends the life of the QFile, which closes it and writes out its buffer.
        // Without it the import could find the file still empty.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("T1,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n");
    }
    const QString binary = fixture("three_records_office_second.bin");

    for (const PointLoadMode mode : {PointLoadMode::Replace, PointLoadMode::Append}) {
        // The list starts with one point, "old", which is what tells the two modes apart.
        PointList grid(1);
        grid[0].name = QStringLiteral("old");

        auto imported = ImportPointsFromFile(grid, text, PointFileKindOf(text), mode, kReadAt);
        EXPECT_TRUE(imported.ok()) << imported.errorText().toStdString();
        // The second import appends in both rounds. Replacing here would drop "T1", and the first
        // import's mode could no longer be seen in the names: three are expected after Replace,
        // four after Append.
        imported = ImportPointsFromFile(grid, binary, PointFileKindOf(binary),
                                        PointLoadMode::Append, kReadAt);
        EXPECT_TRUE(imported.ok() && imported->complete);

        const QStringList expected =
            mode == PointLoadMode::Replace
                ? QStringList{QStringLiteral("T1"), QStringLiteral("東京駅"),
                              QStringLiteral("自宅(PC)")}
                : QStringList{QStringLiteral("old"), QStringLiteral("T1"), QStringLiteral("東京駅"),
                              QStringLiteral("自宅(PC)")};
        EXPECT_EQ(names(grid), expected) << static_cast<int>(mode);
    }
}

// The kind is passed outright and the path does not exist, so the failure comes from opening the
// file. It must bring a message and add no points.
TEST(PointFileImport, UnopenableBinaryIsAnError) {
    QTemporaryDir dir;
    PointList grid;
    const auto imported =
        ImportPointsFromFile(grid, dir.filePath(QStringLiteral("absent.dat")),
                             PointFileKind::RegisteredInfo, PointLoadMode::Replace, kReadAt);
    EXPECT_FALSE(imported.ok());
    EXPECT_FALSE(imported.errorText().isEmpty());
    EXPECT_TRUE(grid.empty());
}
