// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ce/ce.h"
#include "runner/plugin_table.h"
#include "runner/script_reader.h"

namespace pinwright::runner {

inline constexpr int kExitScriptRun = 0;
inline constexpr int kExitNoScript = -1;

// The whole run: opens the script (the command line's path, or the one that
// the start key selects), loads the plug-ins beside the runner and carries out
// the script's commands. Without a script it starts the device's Explorer.
int RunQuellrunner(const ce::String& commandLine);

// The command loop of a run: each ":TAG" line is handed, with the lines that
// follow it, to the loaded plug-in of that tag; other lines are skipped. Ends
// at the end of the script or at an empty line.
void RunScriptCommands(ScriptReader& reader, PluginTable& table);

} // namespace pinwright::runner
