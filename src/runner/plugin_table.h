// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plug-in table: eight slots filled with the folder's *.QRX libraries in
// the order that the directory search gives them.

#include "runner/plugin_slot.h"

#include <array>

namespace pinwright::runner {

inline constexpr std::size_t kPluginSlots = 8;
using PluginTable = std::array<PluginSlot, kPluginSlots>;

// True for a file name that ends in ".QRX", exactly so; directory searches on
// Windows also report "x.qrx" and short names such as "Other.QRXX".
bool HasPluginExtension(const ce::String& fileName);

// Loads the plug-ins of the runner folder (which ends with its separator)
// into the table. Files beyond the eighth are left unloaded.
void LoadPlugins(const ce::String& runnerFolder, PluginTable& table);

// The lowest usable slot whose tag equals the given one, case-sensitively;
// null when there is none.
PluginSlot* FindPlugin(PluginTable& table, const ce::String& tag);

// Unloads the plug-ins from the last slot down to the first.
void UnloadPlugins(PluginTable& table);

} // namespace pinwright::runner
