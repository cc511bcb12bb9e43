// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runner/plugin_slot.h"
#include "runner/script_reader.h"

namespace pinwright::runner {

// Reads the command's argument lines and has the plug-in carry it out. At
// most eight lines are read, whatever the plug-in states.
void RunCommand(PluginSlot& slot, ScriptReader& reader);

} // namespace pinwright::runner
