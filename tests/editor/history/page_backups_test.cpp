// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history/page_backups.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

class PageBackupsTest : public ::testing::Test {
protected:
    void writePage(const QByteArray& bytes) const {
        QDir(dir.path()).mkpath("ptmp");
        QFile file(pagePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString pagePath() const { return QDir(dir.path()).filePath("ptmp/tmp3.tmp"); }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QByteArray points(int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes +=
                "P" + QByteArray::number(i) + ",1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n";
        return bytes;
    }

    QTemporaryDir dir;
    const QDateTime start{QDate(2026, 12, 16), QTime(23, 0, 0)};
};

} // namespace

TEST_F(PageBackupsTest, TheNewestTenOfAPageAreKeptWithTheirTimeAndPoints) {
    for (int i = 1; i <= 12; ++i) {
        writePage(points(i));
        ASSERT_TRUE(KeepPageBackup(dir.path(), 3, pagePath(), start.addSecs(i)).ok());
    }
    const std::vector<PageBackup> backups = ListPageBackups(dir.path(), 3);
    ASSERT_EQ(backups.size(), 10u);
    for (std::size_t i = 0; i < backups.size(); ++i) {
        const int taken = 12 - static_cast<int>(i); // newest first
        EXPECT_EQ(backups[i].time, start.addSecs(taken));
        EXPECT_EQ(backups[i].points, taken);
        EXPECT_EQ(bytesOf(backups[i].path), points(taken)) << "byte for byte the page file";
    }
    EXPECT_EQ(QDir(PageBackupFolder(dir.path())).entryList(QDir::Files).size(), 10);
    EXPECT_TRUE(ListPageBackups(dir.path(), 4).empty()) << "other pages have their own";
}

TEST_F(PageBackupsTest, BackupsWithinOneMillisecondAllStayInOrder) {
    for (int i = 1; i <= 3; ++i) {
        writePage(points(i));
        ASSERT_TRUE(KeepPageBackup(dir.path(), 3, pagePath(), start).ok());
    }
    const std::vector<PageBackup> backups = ListPageBackups(dir.path(), 3);
    ASSERT_EQ(backups.size(), 3u);
    EXPECT_EQ(backups[0].points, 3);
    EXPECT_EQ(backups[2].points, 1);
}

TEST_F(PageBackupsTest, AMissingOrEmptyPageKeepsNothing) {
    EXPECT_TRUE(KeepPageBackup(dir.path(), 3, pagePath(), start).ok());
    writePage("");
    EXPECT_TRUE(KeepPageBackup(dir.path(), 3, pagePath(), start).ok());
    EXPECT_TRUE(ListPageBackups(dir.path(), 3).empty());
}

TEST_F(PageBackupsTest, APointLineHasSixFieldsAndTheFirstOtherLineEndsTheCount) {
    EXPECT_EQ(CountPointLines(""), 0);
    EXPECT_EQ(CountPointLines(points(2)), 2);
    EXPECT_EQ(CountPointLines(points(2) + "broken,line\n" + points(1)), 2);
    EXPECT_EQ(CountPointLines("A,1,2,3,4,5\nB,1,2,3,4,5"), 2) << "a last line without LF";
}
