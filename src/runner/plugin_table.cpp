// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/plugin_table.h"

namespace pinwright::runner {

namespace {
const ce::String kPluginExtension = u".QRX";
}

bool HasPluginExtension(const ce::String& fileName) {
    return fileName.size() >= kPluginExtension.size() &&
           fileName.compare(fileName.size() - kPluginExtension.size(), kPluginExtension.size(),
                            kPluginExtension) == 0;
}

void LoadPlugins(const ce::String& runnerFolder, PluginTable& table) {
    std::size_t next = 0;
    for (const ce::String& name : ce::FindFileNames(runnerFolder + u"*" + kPluginExtension)) {
        if (next == table.size()) {
            break;
        }
        if (!HasPluginExtension(name)) {
            continue;
        }
        table[next++].Load(name);
    }
}

PluginSlot* FindPlugin(PluginTable& table, const ce::String& tag) {
    for (PluginSlot& slot : table) {
        if (!slot.IsUsable()) {
            continue;
        }
        const char16_t* name = slot.getTagName();
        if (name != nullptr && tag == name) {
            return &slot;
        }
    }
    return nullptr;
}

void UnloadPlugins(PluginTable& table) {
    for (auto slot = table.rbegin(); slot != table.rend(); ++slot) {
        slot->Unload();
    }
}

} // namespace pinwright::runner
