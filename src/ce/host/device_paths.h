#pragma once
// The simulated device's file system. The host folder named by QR_DEVICE_ROOT
// stands for the device's root "\"; unset, the root is the parent of the
// program's own folder, so that a card copied to <root>/SDMMC/ runs from
// there. A path that starts with "\" is a device path; any other path is a
// host path and is used as it is.

#include "ce/ce.h"

#include <filesystem>

namespace pinwright::ce::host {

// The host file of the running program.
std::filesystem::path ProgramFile();

// The host folder that stands for the device's root.
std::filesystem::path DeviceRoot();

// Maps a device path onto the given root; other paths are host paths.
std::filesystem::path MapDevicePath(const String& path, const std::filesystem::path& root);
// The device path of a host file under the root, with "\" separators; a file
// outside the root keeps its host path.
String DevicePathOf(const std::filesystem::path& hostPath, const std::filesystem::path& root);

// MapDevicePath with the current device root.
std::filesystem::path ToHostPath(const String& path);

} // namespace pinwright::ce::host
