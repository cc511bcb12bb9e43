#include "ce/host/device_paths.h"

#include "ce/host/utf.h"

#include <cstdlib>
#include <system_error>

namespace pinwright::ce::host {

namespace fs = std::filesystem;

fs::path ProgramFile() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self;
}

fs::path DeviceRoot() {
    if (const char* root = std::getenv("QR_DEVICE_ROOT"); root != nullptr && *root != '\0') {
        return fs::path(root);
    }
    return ProgramFile().parent_path().parent_path();
}

fs::path MapDevicePath(const String& path, const fs::path& root) {
    if (path.empty() || path.front() != u'\\') {
        return fs::path(ToUtf8(path));
    }
    String relative = path.substr(1);
    for (char16_t& unit : relative) {
        if (unit == u'\\') {
            unit = u'/';
        }
    }
    return root / fs::path(ToUtf8(relative));
}

String DevicePathOf(const fs::path& hostPath, const fs::path& root) {
    std::error_code error;
    const fs::path file = fs::weakly_canonical(hostPath, error);
    const fs::path base = fs::weakly_canonical(root, error);
    if (!error) {
        const fs::path relative = file.lexically_relative(base);
        if (!relative.empty() && *relative.begin() != "..") {
            String device;
            for (const fs::path& part : relative) {
                if (part == ".") {
                    continue;
                }
                device += u'\\';
                device += FromUtf8(part.string());
            }
            return device.empty() ? String(1, u'\\') : device;
        }
    }
    return FromUtf8(hostPath.string());
}

fs::path ToHostPath(const String& path) {
    return MapDevicePath(path, DeviceRoot());
}

} // namespace pinwright::ce::host
