// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/script_reader.h"

namespace pinwright::runner {

ScriptReader::~ScriptReader() {
    Close();
}

bool ScriptReader::Open(const ce::String& path) {
    path_ = path;
    return file_.Open(path);
}

void ScriptReader::Close() {
    file_.Close();
}

std::optional<ce::String> ScriptReader::ReadScriptLine() {
    if (!file_.IsOpen() || file_.AtEnd()) {
        return std::nullopt;
    }
    for (;;) {
        std::optional<ce::String> line = file_.ReadLine(kMaxLineUnits);
        if (!line) {
            return std::nullopt;
        }
        const bool endsLine = !line->empty() && line->back() == u'\n';
        if (!endsLine && line->size() == kMaxLineUnits) {
            // A line of exactly the longest length: its line end belongs to
            // it and must not come back as an empty line of its own.
            file_.SkipLineFeed();
        }
        if (line->empty() || line->front() == u'#') {
            if (file_.AtEnd()) {
                return std::nullopt;
            }
            continue;
        }
        if (endsLine) {
            line->pop_back();
            if (!line->empty() && line->back() == u'\r') {
                line->pop_back();
            }
        }
        return line;
    }
}

} // namespace pinwright::runner
