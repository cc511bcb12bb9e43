// SPDX-License-Identifier: GPL-3.0-or-later
#include "ce/host/device_paths.h"

#include "ce/host/trace.h"
#include "ce/host/utf.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace pinwright::ce::host {

namespace fs = std::filesystem;

// Translates between backslash paths of the simulated device and paths of the host, where one host
// folder plays the device's root. ToHostPath takes the rule from Confined and the root from
// DeviceRoot, has MapDevicePath do the mapping and traces an empty result as a refusal;
// DevicePathOf goes the other way. The confinement setting is shared by all threads, while the
// environment is read again at each call.
fs::path ProgramFile() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self;
}

fs::path DeviceRoot() {
    if (const char* root = std::getenv("QR_DEVICE_ROOT"); root != nullptr && *root != '\0') {
        return fs::path(root);
    }
    // Without the variable, the root is the folder above the program's own: /opt/dev/bin/runner
    // gives /opt/dev.
    return ProgramFile().parent_path().parent_path();
}

namespace {

std::atomic<bool> confinedBySetting{false};

bool IsSeparator(char16_t unit) {
    return unit == u'\\' || unit == u'/';
}

// True when `inner`, both made absolute and free of "." and "..", is `outer`
// or lies below it.
bool LiesWithin(const fs::path& inner, const fs::path& outer) {
    // Whole path steps are compared, not characters, so /dev10 does not count as lying below
    // /dev1.
    auto part = inner.begin();
    for (const fs::path& step : outer) {
        if (step.empty()) {
            continue; // a trailing separator
        }
        if (part == inner.end() || *part != step) {
            return false;
        }
        ++part;
    }
    return true;
}

} // namespace

void SetConfined(bool confined) {
    confinedBySetting = confined;
}

// Either source is enough: SetConfined(false) does not lift a confinement that QR_CONFINED=1 asks
// for.
bool Confined() {
    if (confinedBySetting) {
        return true;
    }
    const char* value = std::getenv("QR_CONFINED");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

fs::path MapDevicePath(const String& path, const fs::path& root, PathRule rule) {
    const bool devicePath = !path.empty() && path.front() == u'\\';
    if (!devicePath && rule == PathRule::HostPathsAsTheyAre) {
        return fs::path(ToUtf8(path));
    }
    if (path.empty() || path.find(u'\0') != String::npos) {
        return {};
    }
    // "\\server\share" names no folder of the device; under the root it
    // would read as a host path from the host's own root.
    if (devicePath && path.size() > 1 && IsSeparator(path[1])) {
        return {};
    }
    String relative = path;
    for (char16_t& unit : relative) {
        if (unit == u'\\') {
            unit = u'/';
        }
    }
    // Leading separators must go, because joining an absolute path would discard the base:
    // "\Temp\a.txt" is joined as "Temp/a.txt".
    std::size_t start = 0;
    while (start < relative.size() && relative[start] == u'/') {
        ++start;
    }
    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::absolute(root, error), error);
    if (error) {
        return {};
    }
    const fs::path mapped = (base / fs::path(ToUtf8(relative.substr(start)))).lexically_normal();
    // Both by its name and where its links lead, the file lies in the root.
    const fs::path resolved = fs::weakly_canonical(mapped, error);
    if (error || !LiesWithin(mapped, base) || !LiesWithin(resolved, base)) {
        return {};
    }
    return mapped;
}

String DevicePathOf(const fs::path& hostPath, const fs::path& root) {
    std::error_code error;
    const fs::path file = fs::weakly_canonical(hostPath, error);
    const fs::path base = fs::weakly_canonical(root, error);
    if (!error) {
        const fs::path relative = file.lexically_relative(base);
        // A relative path that begins with ".." leads out of the root; such a file keeps its host
        // path.
        if (!relative.empty() && *relative.begin() != "..") {
            String device;
            for (const fs::path& part : relative) {
                if (part == ".") {
                    continue;
                }
                device += u'\\';
                device += FromUtf8(part.string());
            }
            // The root itself is relative to itself as ".", which the loop skips, so it becomes a
            // single backslash.
            return device.empty() ? String(1, u'\\') : device;
        }
    }
    return FromUtf8(hostPath.string());
}

fs::path ToHostPath(const String& path) {
    const PathRule rule = Confined() ? PathRule::Confined : PathRule::HostPathsAsTheyAre;
    fs::path mapped = MapDevicePath(path, DeviceRoot(), rule);
    if (mapped.empty()) {
        Trace({"PathRefused", ToUtf8(path)});
    }
    return mapped;
}

} // namespace pinwright::ce::host
