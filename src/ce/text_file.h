// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a text file as the device's wide-character text streams do: the
// bytes are in the ANSI code page, and text mode turns CR LF into LF.

#include "ce/ce.h"

#include <cstddef>
#include <optional>

namespace pinwright::ce {

class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool Open(const String& path);
    bool IsOpen() const { return static_cast<bool>(file_); }
    void Close();

    // The next line, at most maxUnits characters: the read stops after a line
    // feed, which stays in the result. Nothing at the end of the file.
    std::optional<String> ReadLine(std::size_t maxUnits);

    // Consumes the next character when it is a line feed.
    bool SkipLineFeed();

    // True when no character is left.
    bool AtEnd();

private:
    // Decodes the next physical line (up to and including its LF) into
    // pending_; false at the end of the file.
    bool FillPending();

    ByteFile file_;
    String pending_;
    std::size_t pendingPos_ = 0;
};

} // namespace pinwright::ce
