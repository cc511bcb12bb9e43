// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/plugin_slot.h"

namespace pinwright::runner {

namespace {
template <typename Function> Function EntryPoint(ce::LibraryHandle library, const char* name) {
    return reinterpret_cast<Function>(ce::FindEntryPoint(library, name));
}
} // namespace

PluginSlot::~PluginSlot() {
    Unload();
}

void PluginSlot::Load(const ce::String& fileName) {
    Unload();
    library = ce::LoadLibraryFile(fileName);
    if (!library) {
        return;
    }
    execute = EntryPoint<plugins::ExecuteFunction>(library, plugins::kExecute);
    finalize = EntryPoint<plugins::FinalizeFunction>(library, plugins::kFinalize);
    getRequireLines =
        EntryPoint<plugins::GetRequireLinesFunction>(library, plugins::kGetRequireLines);
    getTagName = EntryPoint<plugins::GetTagNameFunction>(library, plugins::kGetTagName);
}

void PluginSlot::Unload() {
    if (library) {
        ce::UnloadLibrary(library);
    }
    library = {};
    getRequireLines = nullptr;
    getTagName = nullptr;
    execute = nullptr;
    finalize = nullptr;
}

bool PluginSlot::IsUsable() const {
    return library && getRequireLines != nullptr && getTagName != nullptr && execute != nullptr &&
           finalize != nullptr;
}

} // namespace pinwright::runner
