// Files of the simulated device: device paths are mapped under the device
// root (device_paths.h); script text is decoded from code page 932.
#include "ce/ce.h"
#include "ce/host/device_paths.h"
#include "ce/host/utf.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <iconv.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace pinwright::ce {

namespace fs = std::filesystem;
using host::ToHostPath;

namespace {
bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}
} // namespace

bool OpenExistingUnshared(const String& path) {
    const int fd = ::open(ToHostPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

bool CopyFileReplacing(const String& source, const String& destination) {
    const fs::path from = ToHostPath(source);
    if (!IsRegularFile(from)) {
        return false;
    }
    std::error_code error;
    fs::copy_file(from, ToHostPath(destination), fs::copy_options::overwrite_existing, error);
    return !error;
}

String OwnProgramPath() {
    return host::DevicePathOf(host::ProgramFile(), host::DeviceRoot());
}

std::vector<String> FindFileNames(const String& pattern) {
    const std::size_t cut = pattern.find_last_of(u"\\/");
    const String folder = cut == String::npos ? String() : pattern.substr(0, cut + 1);
    const std::string namePattern =
        host::ToUtf8(cut == String::npos ? pattern : pattern.substr(cut + 1));
    const fs::path hostFolder = folder.empty() ? fs::path(".") : ToHostPath(folder);

    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(hostFolder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (::fnmatch(namePattern.c_str(), name.c_str(), FNM_PERIOD) == 0) {
            names.push_back(name);
        }
    }
    // The host's directory order is arbitrary; the simulated device lists by
    // name so that slot numbers are stable.
    std::sort(names.begin(), names.end());
    std::vector<String> result;
    result.reserve(names.size());
    for (const std::string& name : names) {
        result.push_back(host::FromUtf8(name));
    }
    return result;
}

String DecodeAnsi(const std::string& bytes) {
    String text;
    iconv_t converter = ::iconv_open("UTF-16LE", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        for (const char byte : bytes) {
            const auto value = static_cast<unsigned char>(byte);
            text.push_back(value < 0x80 ? static_cast<char16_t>(value) : u'\uFFFD');
        }
        return text;
    }
    std::string input = bytes;
    char* in = input.data();
    std::size_t inLeft = input.size();
    std::string output(input.size() * 2 + 4, '\0');
    while (inLeft > 0) {
        char* out = output.data();
        std::size_t outLeft = output.size();
        const std::size_t result = ::iconv(converter, &in, &inLeft, &out, &outLeft);
        const std::size_t produced = output.size() - outLeft;
        for (std::size_t i = 0; i + 1 < produced; i += 2) {
            text.push_back(static_cast<char16_t>(static_cast<unsigned char>(output[i]) |
                                                 (static_cast<unsigned char>(output[i + 1]) << 8)));
        }
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or cut-off sequence: one replacement, then go on
            // after its first byte.
            text.push_back(u'\uFFFD');
            ++in;
            --inLeft;
        }
    }
    ::iconv_close(converter);
    return text;
}

ByteFile OpenForReading(const String& path) {
    const fs::path file = ToHostPath(path);
    if (!IsRegularFile(file)) {
        return {};
    }
    return ByteFile{std::fopen(file.c_str(), "rb")};
}

} // namespace pinwright::ce
