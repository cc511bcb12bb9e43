// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/drive_list.h"

#include <QString>
#include <utility>

namespace pinwright {

// The removable drives of a Linux machine: mounted file systems whose block
// device the kernel marks removable (USB sticks, card readers) or that is an
// SD card in a built-in slot, which Windows lists as removable too. A drive's
// id is its mount point; free and total bytes come from statvfs (-1 when the
// volume cannot be asked). The paths are parameters so that tests can lay out
// their own /proc, /sys and /dev trees.
class LinuxDriveList : public DriveList {
public:
    struct Paths {
        QString mountInfo = QStringLiteral("/proc/self/mountinfo");
        QString sys = QStringLiteral("/sys");
        QString dev = QStringLiteral("/dev");
    };

    LinuxDriveList() = default;
    explicit LinuxDriveList(Paths paths) : paths_(std::move(paths)) {}

    std::vector<DriveInfo> removableDrives() override;

private:
    Paths paths_;
};

// The kernel's name of the block device major:minor ("sdb1"), and whether its
// disk is removable, read from the sysfs tree at sysRoot.
struct BlockDevice {
    QString kernelName; // empty when sysfs does not know the device
    bool removable = false;
};
BlockDevice DescribeBlockDevice(const QString& sysRoot, int major, int minor);

// The volume label that udev lists for a kernel device name under
// devRoot/disk/by-label, or the empty text.
QString VolumeLabelOf(const QString& devRoot, const QString& kernelName);

} // namespace pinwright
