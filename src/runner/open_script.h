// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing and opening the script: the command line's path, or the start key
// that selects Quellrunner_XX.txt, or Quellrunner.txt.

#include "ce/ce.h"
#include "runner/script_reader.h"

namespace pinwright::runner {

// The runner's own folder, ending with its separator.
ce::String RunnerFolder();

// Plays the start sound and watches the keys for about two seconds; the code
// of the first key found down, or 0.
int WaitForStartKey();

// The script's path for a start key: Quellrunner_XX.txt (XX its code in two
// upper-case hexadecimal digits), or Quellrunner.txt for 0.
ce::String ScriptPathForKey(const ce::String& runnerFolder, int key);

// Opens the script; on failure shows "<path>が読み込めません。" and fails.
bool OpenScript(ScriptReader& reader, const ce::String& runnerFolder,
                const ce::String& commandLine);

} // namespace pinwright::runner
