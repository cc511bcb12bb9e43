// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace pinwright {

// One line of /proc/self/mountinfo, the fields the drive list needs.
struct MountEntry {
    int major = 0;
    int minor = 0;
    QString root;       // the part of the file system mounted here, "/" for all of it
    QString mountPoint; // escapes (\040 for a blank) decoded
    QString fileSystem;
    QString source; // e.g. /dev/sdb1
};

// Parses the text of /proc/self/mountinfo. Malformed lines are skipped.
std::vector<MountEntry> ParseMountInfo(const QByteArray& text);

// Mounts of whole block-device file systems, each device once (its first
// mount), in the order of the table. Pseudo file systems (major 0) and bind
// mounts of a sub-folder are left out.
std::vector<MountEntry> BlockDeviceMounts(const std::vector<MountEntry>& entries);

// Decodes the "\xHH" escapes that udev uses in /dev/disk/by-label names.
QString DecodeUdevLabel(const QString& name);

} // namespace pinwright
