// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/drive_list.h"

namespace pinwright {

// The removable drives of a Windows machine, in drive letter order. A drive's
// id is its letter without colon ("E"). A drive without a readable medium
// (a card reader with no card) is listed with an empty volume name and sizes
// of -1.
class WindowsDriveList : public DriveList {
public:
    std::vector<DriveInfo> removableDrives() override;
};

} // namespace pinwright
