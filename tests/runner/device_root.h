// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A simulated device in a temporary folder: <root>/SDMMC/ holds a copy of the
// host runner and the plug-ins a test puts there; runs of the runner trace
// into <root>/trace.txt.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pinwright::testing {

namespace fs = std::filesystem;

// Where the build puts the runner with its plug-ins, and the test plug-ins.
fs::path DeviceBuildDir();
fs::path ProbeBuildDir();

struct RunnerResult {
    int exitCode = 0;
    std::vector<std::string> trace;
};

class DeviceRoot {
public:
    DeviceRoot();
    ~DeviceRoot();
    DeviceRoot(const DeviceRoot&) = delete;
    DeviceRoot& operator=(const DeviceRoot&) = delete;

    const fs::path& Root() const { return root_; }
    fs::path Card() const { return root_ / "SDMMC"; }

    // Copies one of the five plug-ins ("Copy.QRX" ...) onto the card.
    void AddPlugin(const std::string& fileName);
    void AddAllPlugins();
    // Copies a test plug-in build ("probe_one.QRX" ...) onto the card as name.
    void AddProbe(const std::string& build, const std::string& name);

    // Writes a file under the root (relative path with "/"), creating folders.
    void WriteFile(const std::string& relative, const std::string& bytes);
    std::string ReadFile(const std::string& relative) const;

    // Runs the card's runner with these arguments and extra environment
    // variables; QR_DEVICE_ROOT and QR_KEY are unset unless given.
    RunnerResult Run(const std::vector<std::string>& arguments = {},
                     const std::vector<std::pair<std::string, std::string>>& environment = {});

private:
    fs::path root_;
};

// The trace lines of the probe plug-ins only.
std::vector<std::string> ProbeLines(const std::vector<std::string>& trace);

// "Probe <file> Execute" followed by the eight argument fields.
std::string ProbeExecute(const std::string& file, std::vector<std::string> arguments);
std::string ProbeFinalize(const std::string& file);

} // namespace pinwright::testing
