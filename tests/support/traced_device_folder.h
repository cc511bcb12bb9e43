// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace pinwright::testing {

// A temporary folder that stands for the device's root for the platform
// layer of this very process (QR_DEVICE_ROOT), whose visible effects go to
// <root>/trace.txt (QR_TRACE). Both settings are taken back at the end.
class TracedDeviceFolder {
public:
    explicit TracedDeviceFolder(const std::string& prefix)
        : root_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_);
        ::setenv("QR_DEVICE_ROOT", root_.c_str(), 1);
        ::setenv("QR_TRACE", (root_ / "trace.txt").c_str(), 1);
    }
    ~TracedDeviceFolder() {
        ::unsetenv("QR_DEVICE_ROOT");
        ::unsetenv("QR_TRACE");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TracedDeviceFolder(const TracedDeviceFolder&) = delete;
    TracedDeviceFolder& operator=(const TracedDeviceFolder&) = delete;

    // The trace lines written so far.
    std::vector<std::string> Trace() const {
        std::vector<std::string> lines;
        std::ifstream in(root_ / "trace.txt");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    const std::filesystem::path root_;
};

} // namespace pinwright::testing
