// SPDX-License-Identifier: GPL-3.0-or-later
#include "ce/text_file.h"

namespace pinwright::ce {

// Reads a text file one physical line at a time. FillPending decodes a line into a buffer, and
// ReadLine, SkipLineFeed and AtEnd share that buffer and its position. The file is read again only
// when the buffer is used up.
TextFile::~TextFile() {
    Close();
}

bool TextFile::Open(const String& path) {
    Close();
    file_ = OpenForReading(path);
    return static_cast<bool>(file_);
}

void TextFile::Close() {
    if (file_) {
        CloseFile(file_);
        file_ = {};
    }
    pending_.clear();
    pendingPos_ = 0;
}

bool TextFile::FillPending() {
    pending_.clear();
    pendingPos_ = 0;
    if (!file_) {
        return false;
    }
    std::string bytes;
    int byte = 0;
    while ((byte = ReadByte(file_)) >= 0) {
        bytes.push_back(static_cast<char>(byte));
        // Splitting before decoding is sound because 0x0A is never the second byte of a CP932
        // character.
        if (byte == '\n') {
            break;
        }
    }
    if (bytes.empty()) {
        return false;
    }
    pending_ = DecodeAnsi(bytes);
    // Text mode: the line's CR LF reads as a single LF.
    const std::size_t size = pending_.size();
    // "ab", CR, LF has 4 units; erasing index 2 leaves "ab" and LF. A CR elsewhere stays.
    if (size >= 2 && pending_[size - 2] == u'\r' && pending_[size - 1] == u'\n') {
        pending_.erase(size - 2, 1);
    }
    return true;
}

std::optional<String> TextFile::ReadLine(std::size_t maxUnits) {
    if (pendingPos_ >= pending_.size() && !FillPending()) {
        return std::nullopt;
    }
    String line;
    // With maxUnits 3, "abcd" and LF come back as "abc", then "d" with the LF.
    while (line.size() < maxUnits && pendingPos_ < pending_.size()) {
        const char16_t unit = pending_[pendingPos_++];
        line.push_back(unit);
        if (unit == u'\n') {
            break;
        }
    }
    return line;
}

bool TextFile::SkipLineFeed() {
    // Looks only at the buffer: a line feed left over by the length limit is still there.
    if (pendingPos_ < pending_.size() && pending_[pendingPos_] == u'\n') {
        ++pendingPos_;
        return true;
    }
    return false;
}

bool TextFile::AtEnd() {
    if (pendingPos_ < pending_.size()) {
        return false;
    }
    // This may load the next line, which stays buffered for ReadLine.
    return !FillPending();
}

} // namespace pinwright::ce
