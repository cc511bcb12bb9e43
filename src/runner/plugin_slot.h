// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry of the plug-in table: a plug-in library and its four entry points.

#include "ce/ce.h"
#include "plugins/common/contract.h"

namespace pinwright::runner {

class PluginSlot {
public:
    PluginSlot() = default;
    virtual ~PluginSlot();
    PluginSlot(const PluginSlot&) = delete;
    PluginSlot& operator=(const PluginSlot&) = delete;

    // Loads the library by file name and resolves the entry points. The slot
    // is taken either way; it is usable only when all of it was found.
    void Load(const ce::String& fileName);
    // Unloads the library, if one is loaded.
    void Unload();

    bool IsUsable() const;

    ce::LibraryHandle library;
    plugins::GetRequireLinesFunction getRequireLines = nullptr;
    plugins::GetTagNameFunction getTagName = nullptr;
    plugins::ExecuteFunction execute = nullptr;
    plugins::FinalizeFunction finalize = nullptr;
};

} // namespace pinwright::runner
