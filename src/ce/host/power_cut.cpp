// SPDX-License-Identifier: GPL-3.0-or-later
#include "ce/host/power_cut.h"

#include "ce/host/trace.h"

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace pinwright::ce::host {

namespace {

// Keeps the byte and operation budgets of a simulated power cut in environment variables. A writer
// first asks BytesBeforePowerCut for its allowance, writes at most that much, then reports it to
// CountBytesWritten; finished file operations go to CountFileOperation. Either counter stores its
// new total and kills the process once the limit is reached. Without a valid limit, nothing is
// counted.
constexpr const char* kBytesLimit = "QR_POWER_CUT_AFTER_BYTES";
constexpr const char* kOperationsLimit = "QR_POWER_CUT_AFTER_OPS";
constexpr const char* kBytesWritten = "QR_POWER_CUT_BYTES_WRITTEN";
constexpr const char* kOperationsDone = "QR_POWER_CUT_OPS_DONE";

// A count from the environment: digits only; anything else reads as absent.
bool ReadCount(const char* name, std::uint64_t& value) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return false;
    }
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    // "12x" stops before the end and a number too large for 64 bits sets an error; both give
    // false. `value` may have been changed by then, so callers must go by the result.
    return error == std::errc() && stop == end;
}

std::uint64_t CountSoFar(const char* name) {
    std::uint64_t value = 0;
    return ReadCount(name, value) ? value : 0;
}

[[noreturn]] void CutPower(const char* what) {
    Trace({"PowerCut", what});
    ::kill(::getpid(), SIGKILL);
    ::_exit(137); // never reached: SIGKILL cannot be caught
}

} // namespace

std::size_t BytesBeforePowerCut(std::size_t wanted) {
    std::uint64_t limit = 0;
    if (!ReadCount(kBytesLimit, limit)) {
        return wanted;
    }
    const std::uint64_t written = CountSoFar(kBytesWritten);
    // Unsigned subtraction would wrap if the total had passed the limit, hence the comparison:
    // limit 10 and 12 written leave 0.
    const std::uint64_t left = limit > written ? limit - written : 0;
    return left < wanted ? static_cast<std::size_t>(left) : wanted;
}

void CountBytesWritten(std::size_t written) {
    std::uint64_t limit = 0;
    if (!ReadCount(kBytesLimit, limit)) {
        return;
    }
    const std::uint64_t total = CountSoFar(kBytesWritten) + written;
    ::setenv(kBytesWritten, std::to_string(total).c_str(), 1);
    // A limit of 0 cuts the power at the first report, even one of 0 bytes.
    if (total >= limit) {
        CutPower("bytes");
    }
}

void CountFileOperation() {
    std::uint64_t limit = 0;
    if (!ReadCount(kOperationsLimit, limit)) {
        return;
    }
    const std::uint64_t total = CountSoFar(kOperationsDone) + 1;
    ::setenv(kOperationsDone, std::to_string(total).c_str(), 1);
    if (total >= limit) {
        CutPower("operations");
    }
}

} // namespace pinwright::ce::host
