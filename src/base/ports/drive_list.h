// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace pinwright {

// One removable volume. On Linux `id` is its mount point, on Windows its
// drive letter ("E:").
struct DriveInfo {
    QString id;
    QString volumeName;
    qint64 freeBytes = 0; // space available to the user
    qint64 totalBytes = 0;
};

class DriveList {
public:
    virtual ~DriveList() = default;
    virtual std::vector<DriveInfo> removableDrives() = 0;

    // The root of the volume that holds `path`, which need not exist yet:
    // the mount point on Linux ("/media/me/CARD", "/"), "E:/" on Windows.
    // The default asks the system about the nearest folder that exists.
    virtual QString volumeRootOf(const QString& path) {
        QFileInfo existing(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        while (!existing.exists() && !existing.isRoot())
            existing.setFile(existing.absolutePath());
        return QStorageInfo(existing.absoluteFilePath()).rootPath();
    }
};

} // namespace pinwright
