// SPDX-License-Identifier: GPL-3.0-or-later
#include "ce/host/trace.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace pinwright::ce::host {

namespace {
// Appends one line to the trace file for each reported event. The environment is read again on
// each call, and an unset or empty QR_TRACE turns tracing off. Trace opens, writes and closes the
// file every time, so no state is kept between calls.
const char* TracePath() {
    const char* path = std::getenv("QR_TRACE");
    return (path != nullptr && *path != '\0') ? path : nullptr;
}
} // namespace

bool TraceEnabled() {
    return TracePath() != nullptr;
}

void Trace(std::initializer_list<std::string> fields) {
    const char* path = TracePath();
    if (path == nullptr) {
        return;
    }
    std::string line;
    for (const std::string& field : fields) {
        // A later empty field still gets its TAB, so columns keep their places as long as the
        // first field is not empty.
        if (!line.empty()) {
            line += '\t';
        }
        line += field;
    }
    line += '\n';
    // One write per line with O_APPEND, so that the runner and the plug-ins
    // it loads never interleave within a line.
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // A trace that cannot be opened is dropped silently; the traced effect goes on.
    if (fd < 0) {
        return;
    }
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written <= 0) {
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    ::close(fd);
}

std::string Hex(std::uint32_t value) {
    // The longest result, "0xFFFFFFFF", needs 11 bytes with its terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(value));
    return buffer;
}

} // namespace pinwright::ce::host
