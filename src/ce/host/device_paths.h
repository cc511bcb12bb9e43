// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated device's file system. The host folder named by QR_DEVICE_ROOT
// stands for the device's root "\"; unset, the root is the parent of the
// program's own folder, so that a card copied to <root>/SDMMC/ runs from
// there. A path that starts with "\" is a device path and always stays
// inside the root: one that would leave it (through "..", a second leading
// "\" or a link pointing out) is refused and behaves like a missing file.
// Any other path is a host path and is used as it is, except in confined
// mode, where every path is taken as a device path, so that nothing a script
// names lies outside the root and EXEC starts only programs inside it.

#include "ce/ce.h"

#include <filesystem>

namespace pinwright::ce::host {

// The host file of the running program.
std::filesystem::path ProgramFile();

// The host folder that stands for the device's root.
std::filesystem::path DeviceRoot();

// How paths without a leading "\" are taken.
enum class PathRule {
    HostPathsAsTheyAre, // the simulator's usual rule
    Confined,           // every path lies inside the device root
};

// Confined mode: on when QR_CONFINED is "1" or when set here (in-process
// users such as fuzz targets).
void SetConfined(bool confined);
bool Confined();

// Maps a path onto the given root by the rule. An empty result means the
// path is refused: it would lead outside the root.
std::filesystem::path MapDevicePath(const String& path, const std::filesystem::path& root,
                                    PathRule rule = PathRule::HostPathsAsTheyAre);
// The device path of a host file under the root, with "\" separators; a file
// outside the root keeps its host path.
String DevicePathOf(const std::filesystem::path& hostPath, const std::filesystem::path& root);

// MapDevicePath with the current device root and mode; a refused path is
// traced ("PathRefused") and gives an empty path.
std::filesystem::path ToHostPath(const String& path);

} // namespace pinwright::ce::host
