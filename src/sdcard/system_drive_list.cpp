// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/system_drive_list.h"

#ifdef _WIN32
#include "sdcard/windows_drive_list.h"
#else
#include "sdcard/linux_drive_list.h"
#endif

namespace pinwright {

std::unique_ptr<DriveList> MakeSystemDriveList() {
#ifdef _WIN32
    return std::make_unique<WindowsDriveList>();
#else
    return std::make_unique<LinuxDriveList>();
#endif
}

} // namespace pinwright
