// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/drive_text.h"
#include "sdcard/linux_drive_list.h"
#include "sdcard/mount_info.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

constexpr qint64 kGiB = 1073741824;

TEST(DriveSizeText, GigabytesWithOneDecimal) {
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "0.0GB"},
        {2040109465, "1.9GB"},         // 1.9000 GiB
        {kGiB + kGiB / 4, "1.3GB"},    // 1.25 rounds half away from zero
        {kGiB * 21 / 20 - 1, "1.1GB"}, // 1.04999…: kept to four decimals it is 1.0500
        {kGiB * 64, "64.0GB"},
        {-1, "?GB"}, // the volume could not be asked
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriveSizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(DriveListItemText, LetterVolumeAndSizes) {
    const DriveInfo drive{QStringLiteral("E"), QStringLiteral("CARD"), kGiB * 6 / 5, 2040109465};
    EXPECT_EQ(DriveListItemText(drive), QStringLiteral("E  CARD  (1.2GB / 1.9GB)"));
}

TEST(ParseMountInfo, FieldsEscapesAndMalformedLines) {
    const QByteArray text =
        "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        "40 22 8:17 / /media/user/MY\\040CARD rw,nosuid shared:5 master:2 - vfat /dev/sdb1 rw\n"
        "garbage line\n"
        "41 22 0:5 / /proc rw - proc proc rw\n"
        "42 22 8:17 /sub /mnt/bind rw - vfat /dev/sdb1 rw\n";
    const auto entries = ParseMountInfo(text);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].major, 8);
    EXPECT_EQ(entries[1].minor, 17);
    EXPECT_EQ(entries[1].mountPoint, QStringLiteral("/media/user/MY CARD"));
    EXPECT_EQ(entries[1].fileSystem, QStringLiteral("vfat"));
    EXPECT_EQ(entries[1].source, QStringLiteral("/dev/sdb1"));
    EXPECT_EQ(entries[3].root, QStringLiteral("/sub"));

    // Pseudo file systems and a bind mount of a sub-folder are no drives.
    const auto mounts = BlockDeviceMounts(entries);
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].mountPoint, QStringLiteral("/"));
    EXPECT_EQ(mounts[1].mountPoint, QStringLiteral("/media/user/MY CARD"));
}

TEST(ParseMountInfo, SameDeviceMountedTwiceIsOneDrive) {
    const auto mounts =
        BlockDeviceMounts(ParseMountInfo("40 22 8:17 / /media/a rw - vfat /dev/sdb1 rw\n"
                                         "41 22 8:17 / /media/b rw - vfat /dev/sdb1 rw\n"));
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0].mountPoint, QStringLiteral("/media/a"));
}

TEST(DecodeUdevLabel, HexEscapes) {
    EXPECT_EQ(DecodeUdevLabel(QStringLiteral("MY\\x20CARD")), QStringLiteral("MY CARD"));
    EXPECT_EQ(DecodeUdevLabel(QStringLiteral("\\xe5\\x9c\\xb0\\xe5\\x9b\\xb3")),
              QStringLiteral("地図"));
    EXPECT_EQ(DecodeUdevLabel(QStringLiteral("A\\xZZ")), QStringLiteral("A\\xZZ"));
}

// A machine laid out in a temporary folder: /sys and /dev trees as the kernel
// and udev make them, and mount points that are real folders.
class FakeMachine : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString path(const QString& relative) const { return root.filePath(relative); }

    void writeFile(const QString& relative, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void link(const QString& target, const QString& relative) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        ASSERT_TRUE(QFile::link(target, path(relative)));
    }

    // A disk with one partition; the partition is major:minor.
    void addPartition(const QString& disk, const QString& part, const QString& number,
                      const QByteArray& removable, const QByteArray& type = {}) {
        const QString diskFolder = QStringLiteral("sys/devices/pci0/block/") + disk;
        writeFile(diskFolder + QStringLiteral("/removable"), removable + "\n");
        if (!type.isEmpty())
            writeFile(diskFolder + QStringLiteral("/device/type"), type + "\n");
        writeFile(diskFolder + QStringLiteral("/") + part + QStringLiteral("/partition"), "1\n");
        link(path(diskFolder + QStringLiteral("/") + part),
             QStringLiteral("sys/dev/block/") + number);
    }

    LinuxDriveList driveList() const {
        return LinuxDriveList({path(QStringLiteral("mountinfo")), path(QStringLiteral("sys")),
                               path(QStringLiteral("dev"))});
    }

    QTemporaryDir root;
};

TEST_F(FakeMachine, ListsRemovableAndSdCardMountsWithLabels) {
    addPartition(QStringLiteral("sda"), QStringLiteral("sda2"), QStringLiteral("8:2"), "0");
    addPartition(QStringLiteral("sdb"), QStringLiteral("sdb1"), QStringLiteral("8:17"), "1");
    addPartition(QStringLiteral("mmcblk0"), QStringLiteral("mmcblk0p1"), QStringLiteral("179:1"),
                 "0", "SD");
    addPartition(QStringLiteral("mmcblk1"), QStringLiteral("mmcblk1p1"), QStringLiteral("179:9"),
                 "0", "MMC"); // built-in eMMC: fixed
    writeFile(QStringLiteral("dev/sdb1"), {});
    link(path(QStringLiteral("dev/sdb1")), QStringLiteral("dev/disk/by-label/NAVI\\x20SD"));
    QDir().mkpath(path(QStringLiteral("media/stick")));
    QDir().mkpath(path(QStringLiteral("media/card")));
    QDir().mkpath(path(QStringLiteral("media/emmc")));
    writeFile(QStringLiteral("mountinfo"),
              ("22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
               "40 22 8:17 / " +
               path(QStringLiteral("media/stick")).toUtf8() +
               " rw - vfat /dev/sdb1 rw\n"
               "41 22 179:1 / " +
               path(QStringLiteral("media/card")).toUtf8() +
               " rw - vfat /dev/mmcblk0p1 rw\n"
               "42 22 179:9 / " +
               path(QStringLiteral("media/emmc")).toUtf8() + " rw - ext4 /dev/mmcblk1p1 rw\n"));

    const auto drives = driveList().removableDrives();
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].id, path(QStringLiteral("media/stick")));
    EXPECT_EQ(drives[0].volumeName, QStringLiteral("NAVI SD"));
    EXPECT_GT(drives[0].totalBytes, 0);
    EXPECT_GE(drives[0].freeBytes, 0);
    EXPECT_LE(drives[0].freeBytes, drives[0].totalBytes);
    EXPECT_EQ(drives[1].id, path(QStringLiteral("media/card")));
    EXPECT_EQ(drives[1].volumeName, QString());
}

TEST_F(FakeMachine, UnreadableVolumeHasUnknownSizesAndNoTableMeansNoDrives) {
    EXPECT_TRUE(driveList().removableDrives().empty()); // no mountinfo at all

    addPartition(QStringLiteral("sdc"), QStringLiteral("sdc1"), QStringLiteral("8:33"), "1");
    writeFile(QStringLiteral("mountinfo"),
              "40 22 8:33 / /nonexistent/mount rw - vfat /dev/sdc1 rw\n");
    const auto drives = driveList().removableDrives();
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_EQ(drives[0].freeBytes, -1);
    EXPECT_EQ(drives[0].totalBytes, -1);
}

} // namespace
} // namespace pinwright
