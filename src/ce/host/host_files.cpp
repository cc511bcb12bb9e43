// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the simulated device: device paths are mapped under the device
// root (device_paths.h); script text is decoded from code page 932.
#include "ce/ce.h"
#include "ce/host/device_paths.h"
#include "ce/host/power_cut.h"
#include "ce/host/utf.h"

#include <algorithm>
#include <array>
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
// Carries out the device's file work with POSIX calls: copying, renaming, deleting, listing,
// reading and decoding. Named files are mapped by ToHostPath first, and a refused path comes back
// empty and ends as an ordinary failure. Copied data goes through WriteAll, which asks how many
// bytes the simulated power still allows. Creating, renaming and deleting report to
// CountFileOperation once they have succeeded, and that call may end the process.
bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    // The error_code overload does not throw: a missing or unreachable path, or an empty one,
    // gives false. Symbolic links are followed.
    return fs::is_regular_file(path, error);
}
} // namespace

bool OpenExistingUnshared(const String& path) {
    const int fd = ::open(ToHostPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The type is taken from the open descriptor, not from the path again, so the answer belongs
    // to the file that was opened. A folder also opens with O_RDONLY, and S_ISREG turns it down.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

namespace {

// Writes all of `size` bytes, as far as the power lasts: the simulated
// device may cut it part-way (power_cut.h).
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // With a limit of 10, 7 bytes already written and a size of 5, only 3 are allowed. They
        // are written, CountBytesWritten brings the total to 10, and the process ends there with 2
        // bytes unwritten. An allowance of 0 also ends in that call, so the outer loop cannot
        // spin.
        const std::size_t allowed = host::BytesBeforePowerCut(size);
        std::size_t done = 0;
        while (done < allowed) {
            const ssize_t written = ::write(fd, data + done, allowed - done);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            // The bytes that did reach the file are counted even on failure, or the later
            // allowance would be too large.
            if (written <= 0) {
                host::CountBytesWritten(done);
                return false;
            }
            done += static_cast<std::size_t>(written);
        }
        host::CountBytesWritten(done);
        data += done;
        size -= done;
    }
    return true;
}

// Copies the bytes of one open file into another.
bool CopyBytes(int from, int to) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return false;
        }
        // Zero bytes read means the end of the input; an empty source gives an empty destination
        // and success.
        if (read == 0) {
            return true;
        }
        if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(read))) {
            return false;
        }
    }
}

// Owns one descriptor and closes it on every way out of the scope. It may hold the negative result
// of a failed open, so callers test it before use.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same number twice, and by then it could belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

} // namespace

bool CopyFileReplacing(const String& source, const String& destination) {
    const fs::path from = ToHostPath(source);
    const fs::path to = ToHostPath(destination);
    // A refused source already fails the regular-file test, but the destination need not exist, so
    // its empty path is tested separately.
    if (!IsRegularFile(from) || to.empty()) {
        return false;
    }
    // Byte by byte through write(), not copy_file(), so that a power cut can
    // stop it at any byte.
    const Descriptor input(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input) {
        return false;
    }
    // O_TRUNC empties an existing destination before any data is copied, so a failure after this
    // point leaves it incomplete.
    const Descriptor output(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!output) {
        return false;
    }
    // Counted between the create and the first data byte: when the operation limit is reached
    // here, the destination stays behind empty.
    host::CountFileOperation();
    return CopyBytes(input.get(), output.get());
}

bool FileExists(const String& path) {
    const fs::path file = ToHostPath(path);
    return !file.empty() && IsRegularFile(file);
}

bool FlushFileToStorage(const String& path) {
    const fs::path file = ToHostPath(path);
    if (file.empty() || !IsRegularFile(file)) {
        return false;
    }
    // Opened without O_TRUNC, so the contents stay. fsync works on the file itself, which is why a
    // fresh descriptor also covers data written earlier through another one.
    const Descriptor output(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
    return output && ::fsync(output.get()) == 0;
}

bool RenameFile(const String& from, const String& to) {
    const fs::path source = ToHostPath(from);
    const fs::path target = ToHostPath(to);
    if (source.empty() || target.empty() || !IsRegularFile(source)) {
        return false;
    }
    // As on the device, an existing target is never replaced.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        // Only these two codes mean that the flag or the call is not supported. Others, such as
        // EEXIST for an existing target, are final. link() also fails on an existing target, so
        // the fallback keeps the no-replace rule.
        if (errno != EINVAL && errno != ENOSYS) {
            return false;
        }
        // A file system without the flag: link, then drop the old name.
        if (::link(source.c_str(), target.c_str()) != 0 || ::unlink(source.c_str()) != 0) {
            return false;
        }
    }
    host::CountFileOperation();
    return true;
}

bool DeleteFileAt(const String& path) {
    const fs::path file = ToHostPath(path);
    // The order matters: unlink runs only after the path is known to be a regular file, and only a
    // completed delete is counted below.
    if (file.empty() || !IsRegularFile(file) || ::unlink(file.c_str()) != 0) {
        return false;
    }
    host::CountFileOperation();
    return true;
}

BlockFile OpenForBlockReading(const String& path) {
    const fs::path file = ToHostPath(path);
    if (file.empty() || !IsRegularFile(file)) {
        return {};
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // Descriptor 0 would read as empty: the value is the descriptor plus one.
    return fd < 0 ? BlockFile{} : BlockFile{fd + 1};
}

std::int64_t ReadBlock(BlockFile file, void* buffer, std::size_t size) {
    if (!file) {
        return -1;
    }
    for (;;) {
        const ssize_t read = ::read(static_cast<int>(file.value - 1), buffer, size);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        // Returns 0 at the end of the file and may return fewer bytes than asked for; -1 stands
        // for an error or an empty handle.
        return read < 0 ? -1 : static_cast<std::int64_t>(read);
    }
}

void CloseBlockFile(BlockFile file) {
    if (file) {
        ::close(static_cast<int>(file.value - 1));
    }
}

String OwnProgramPath() {
    return host::DevicePathOf(host::ProgramFile(), host::DeviceRoot());
}

std::vector<String> FindFileNames(const String& pattern) {
    // For "\SDMMC\*.txt" the last separator is at index 6: the folder becomes "\SDMMC\" with its
    // separator, and the name pattern "*.txt". Wildcards therefore work only in the last part.
    const std::size_t cut = pattern.find_last_of(u"\\/");
    const String folder = cut == String::npos ? String() : pattern.substr(0, cut + 1);
    const std::string namePattern =
        host::ToUtf8(cut == String::npos ? pattern : pattern.substr(cut + 1));
    const fs::path hostFolder = folder.empty() ? fs::path(".") : ToHostPath(folder);

    std::vector<std::string> names;
    // A missing or refused folder sets the error at once and gives an empty list; an error
    // part-way ends the loop and keeps the names found so far.
    std::error_code error;
    for (fs::directory_iterator it(hostFolder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // FNM_PERIOD keeps "*" from matching a name with a leading dot. The file type is not
        // checked, so matching subfolders are listed too.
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
    // Without a converter, ASCII still reads correctly and each byte from 0x80 up becomes one
    // replacement character.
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
        // iconv moves `in` and `inLeft` past what it converted, even when it then fails, so the
        // output produced so far is taken over before the error is looked at. E2BIG just leads to
        // another round with the buffer reused.
        const std::size_t result = ::iconv(converter, &in, &inLeft, &out, &outLeft);
        const std::size_t produced = output.size() - outLeft;
        for (std::size_t i = 0; i + 1 < produced; i += 2) {
            // UTF-16LE puts the low byte first: 0x42 0x30 becomes 0x3042. The casts to unsigned
            // char prevent sign extension from spoiling the high bits.
            text.push_back(static_cast<char16_t>(static_cast<unsigned char>(output[i]) |
                                                 (static_cast<unsigned char>(output[i + 1]) << 8)));
        }
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or cut-off sequence: one replacement, then go on
            // after its first byte.
            text.push_back(u'\uFFFD');
            // iconv stops at the start of the bad sequence, so without this step the loop would
            // meet it forever.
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
