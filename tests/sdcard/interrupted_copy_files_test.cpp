// SPDX-License-Identifier: GPL-3.0-or-later
// The leftovers of copies cut short on the simulated device, as device paths.
#include "sdcard/simulated_device.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(InterruptedCopyFiles, NamesTheNewAndOldFilesAnywhereOnTheDeviceByName) {
    QTemporaryDir device;
    ASSERT_TRUE(device.isValid());
    const QDir root(device.path());
    for (const char* file :
         {"ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin",
          "ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin.old",
          "ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin.new", "SDMMC/R_ResisteredInfo.bin.new",
          "SDMMC/notes.newer", "SDMMC/old", "SDMMC/Quellrunner.txt"}) {
        const QString path = root.filePath(QString::fromUtf8(file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file;
    }
    ASSERT_TRUE(root.mkpath(QStringLiteral("SDMMC/folder.old")));

    EXPECT_EQ(InterruptedCopyFiles(device.path()),
              QStringList({
                  QStringLiteral("\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin.new"),
                  QStringLiteral("\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin.old"),
                  QStringLiteral("\\SDMMC\\R_ResisteredInfo.bin.new"),
              }));
    EXPECT_TRUE(InterruptedCopyFiles(root.filePath(QStringLiteral("missing"))).isEmpty());
}

} // namespace
} // namespace pinwright
