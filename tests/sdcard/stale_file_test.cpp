// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/fake_ports.h"
#include "sdcard/stale_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(IsStaleFile, FreshOnlyWithinTenSecondsEitherWay) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("W_RegisteredInfo.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x15\x02\x15\x02");
    file.close();
    const QDateTime written = QFileInfo(path).lastModified();

    const struct {
        qint64 msecsAfterWrite;
        int expected;
    } cases[] = {{0, 0}, {9999, 0}, {-9999, 0}, {10000, 1}, {-10000, 1}, {3600000, 1}};
    testing::FakeClock clock;
    for (const auto& c : cases) {
        clock.fixed = written.addMSecs(c.msecsAfterWrite);
        EXPECT_EQ(IsStaleFile(path, clock), c.expected) << c.msecsAfterWrite;
    }
}

TEST(IsStaleFile, MissingFileIsStale) {
    QTemporaryDir folder;
    testing::FakeClock clock;
    clock.fixed = QDateTime::currentDateTime();
    EXPECT_EQ(IsStaleFile(folder.filePath(QStringLiteral("none.bin")), clock), 1);
}

} // namespace
} // namespace pinwright
