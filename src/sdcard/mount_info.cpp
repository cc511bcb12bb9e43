// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/mount_info.h"

#include <QList>
#include <set>
#include <utility>

namespace pinwright {

namespace {

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// The kernel writes blank, tab, line feed and backslash in paths as \ooo.
QString DecodeMountField(const QByteArray& field) {
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
            IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
            bytes.append(static_cast<char>(((field[i + 1] - '0') << 6) |
                                           ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(field[i]);
        }
    }
    return QString::fromUtf8(bytes);
}

bool ParseDeviceNumber(const QByteArray& field, int& major, int& minor) {
    const qsizetype colon = field.indexOf(':');
    if (colon <= 0)
        return false;
    bool majorOk = false;
    bool minorOk = false;
    major = field.left(colon).toInt(&majorOk);
    minor = field.mid(colon + 1).toInt(&minorOk);
    return majorOk && minorOk;
}

} // namespace

std::vector<MountEntry> ParseMountInfo(const QByteArray& text) {
    std::vector<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // id, parent, major:minor, root, mount point, options, optional
        // fields..., "-", file system, source, super options
        const qsizetype separator = fields.indexOf(QByteArray("-"), 6);
        if (fields.size() < 7 || separator < 0 || separator + 2 >= fields.size())
            continue;
        MountEntry entry;
        if (!ParseDeviceNumber(fields[2], entry.major, entry.minor))
            continue;
        entry.root = DecodeMountField(fields[3]);
        entry.mountPoint = DecodeMountField(fields[4]);
        entry.fileSystem = DecodeMountField(fields[separator + 1]);
        entry.source = DecodeMountField(fields[separator + 2]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<MountEntry> BlockDeviceMounts(const std::vector<MountEntry>& entries) {
    std::vector<MountEntry> mounts;
    std::set<std::pair<int, int>> seen;
    for (const MountEntry& entry : entries) {
        if (entry.major == 0 || entry.root != QStringLiteral("/"))
            continue;
        if (!seen.insert({entry.major, entry.minor}).second)
            continue;
        mounts.push_back(entry);
    }
    return mounts;
}

QString DecodeUdevLabel(const QString& name) {
    QByteArray bytes;
    const QByteArray utf8 = name.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\\' && i + 3 < utf8.size() && utf8[i + 1] == 'x') {
            bool ok = false;
            const int value = utf8.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                bytes.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        bytes.append(utf8[i]);
    }
    return QString::fromUtf8(bytes);
}

} // namespace pinwright
