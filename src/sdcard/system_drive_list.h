// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/drive_list.h"

#include <memory>

namespace pinwright {

// The removable drives of the machine the editor runs on: mount points on
// Linux, drive letters on Windows.
std::unique_ptr<DriveList> MakeSystemDriveList();

} // namespace pinwright
