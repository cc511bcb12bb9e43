// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-for-byte comparison of two files, block by block, on the block reading
// of either backend.
#include "ce/ce.h"

#include <array>
#include <cstring>

namespace pinwright::ce {

namespace {

// Fills `buffer` as far as the file goes: the count read, or -1 on an error.
// A read may return fewer bytes than asked for before the end.
std::int64_t ReadFull(BlockFile file, char* buffer, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const std::int64_t read = ReadBlock(file, buffer + filled, size - filled);
        if (read < 0) {
            return -1;
        }
        if (read == 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    return static_cast<std::int64_t>(filled);
}

} // namespace

bool FilesHaveSameBytes(const String& first, const String& second) {
    const BlockFile a = OpenForBlockReading(first);
    if (!a) {
        return false;
    }
    const BlockFile b = OpenForBlockReading(second);
    if (!b) {
        CloseBlockFile(a);
        return false;
    }
    // Small blocks: the device's threads have small stacks.
    constexpr std::size_t kBlock = 4096;
    std::array<char, kBlock> left{};
    std::array<char, kBlock> right{};
    bool same = true;
    for (;;) {
        const std::int64_t got = ReadFull(a, left.data(), left.size());
        const std::int64_t other = ReadFull(b, right.data(), right.size());
        if (got < 0 || got != other ||
            std::memcmp(left.data(), right.data(), static_cast<std::size_t>(got)) != 0) {
            same = false;
            break;
        }
        if (got == 0) {
            break;
        }
    }
    CloseBlockFile(a);
    CloseBlockFile(b);
    return same;
}

} // namespace pinwright::ce
