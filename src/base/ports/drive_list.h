#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace pinwright {

// One removable volume. On Linux `id` is its mount point, on Windows its
// drive letter ("E:").
struct DriveInfo {
    QString id;
    QString volumeName;
    qint64 freeBytes = 0;  // space available to the user
    qint64 totalBytes = 0;
};

class DriveList {
public:
    virtual ~DriveList() = default;
    virtual std::vector<DriveInfo> removableDrives() = 0;
};

} // namespace pinwright
