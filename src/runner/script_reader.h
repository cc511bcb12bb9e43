// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script file and its line reading.

#include "ce/ce.h"
#include "ce/text_file.h"

#include <cstddef>
#include <optional>

namespace pinwright::runner {

class ScriptReader {
public:
    // The longest piece of a line that one read delivers.
    static constexpr std::size_t kMaxLineUnits = 259;

    ScriptReader() = default;
    virtual ~ScriptReader();
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    bool Open(const ce::String& path);
    void Close();
    const ce::String& Path() const { return path_; }

    // The next line that is not a comment, without its line end; nothing at
    // the end of the file. A longer physical line comes in pieces of at most
    // kMaxLineUnits characters, each a line of its own.
    std::optional<ce::String> ReadScriptLine();

private:
    ce::TextFile file_;
    ce::String path_;
};

} // namespace pinwright::runner
