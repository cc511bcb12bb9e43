#pragma once

#include "ce/ce.h"

namespace pinwright::runner {

inline constexpr int kExitScriptRun = 0;
inline constexpr int kExitNoScript = -1;

// The whole run: opens the script (the command line's path, or the one that
// the start key selects), loads the plug-ins beside the runner and carries out
// the script's commands. Without a script it starts the device's Explorer.
int RunQuellrunner(const ce::String& commandLine);

} // namespace pinwright::runner
