// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/linux_drive_list.h"

#include "sdcard/mount_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef __linux__
#include <sys/statvfs.h>
#endif

namespace pinwright {

namespace {

QByteArray ReadSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().trimmed();
}

void ReadSpace(const QString& mountPoint, DriveInfo& drive) {
    drive.freeBytes = -1;
    drive.totalBytes = -1;
#ifdef __linux__
    struct statvfs info {};
    if (statvfs(QFile::encodeName(mountPoint).constData(), &info) != 0)
        return;
    drive.freeBytes = static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
    drive.totalBytes = static_cast<qint64>(info.f_blocks) * static_cast<qint64>(info.f_frsize);
#else
    Q_UNUSED(mountPoint);
#endif
}

} // namespace

BlockDevice DescribeBlockDevice(const QString& sysRoot, int major, int minor) {
    // /sys/dev/block/M:m links to the device's folder; a partition's folder
    // lies inside the folder of its disk, which carries the removable flag.
    const QString link = sysRoot + QStringLiteral("/dev/block/%1:%2").arg(major).arg(minor);
    const QString folder = QFileInfo(link).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    BlockDevice device;
    device.kernelName = QFileInfo(folder).fileName();
    QString disk = folder;
    if (QFileInfo::exists(folder + QStringLiteral("/partition")))
        disk = QFileInfo(folder).path();
    device.removable = ReadSmallFile(disk + QStringLiteral("/removable")) == "1" ||
                       ReadSmallFile(disk + QStringLiteral("/device/type")) == "SD";
    return device;
}

QString VolumeLabelOf(const QString& devRoot, const QString& kernelName) {
    if (kernelName.isEmpty())
        return {};
    const QDir labels(devRoot + QStringLiteral("/disk/by-label"));
    const QFileInfoList links = labels.entryInfoList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        if (QFileInfo(link.canonicalFilePath()).fileName() == kernelName)
            return DecodeUdevLabel(link.fileName());
    }
    return {};
}

std::vector<DriveInfo> LinuxDriveList::removableDrives() {
    std::vector<DriveInfo> drives;
    const auto mounts = BlockDeviceMounts(ParseMountInfo(ReadSmallFile(paths_.mountInfo)));
    for (const MountEntry& mount : mounts) {
        const BlockDevice device = DescribeBlockDevice(paths_.sys, mount.major, mount.minor);
        if (!device.removable)
            continue;
        DriveInfo drive;
        drive.id = mount.mountPoint;
        drive.volumeName = VolumeLabelOf(paths_.dev, device.kernelName);
        ReadSpace(mount.mountPoint, drive);
        drives.push_back(drive);
    }
    return drives;
}

} // namespace pinwright
