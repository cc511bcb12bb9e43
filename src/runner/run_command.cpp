// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/run_command.h"

#include <array>
#include <optional>

namespace pinwright::runner {

namespace {
// The plug-in's line count, capped at the size of the argument array.
int RequiredLines(const PluginSlot& slot) {
    const std::int32_t lines = slot.getRequireLines();
    return lines < plugins::kArgumentSlots ? lines : plugins::kArgumentSlots;
}
} // namespace

void RunCommand(PluginSlot& slot, ScriptReader& reader) {
    std::array<std::optional<ce::String>, plugins::kArgumentSlots> lines;
    std::array<const char16_t*, plugins::kArgumentSlots> arguments{};
    for (int i = 0; i < RequiredLines(slot); ++i) {
        lines[i] = reader.ReadScriptLine();
        arguments[i] = lines[i] ? lines[i]->c_str() : nullptr;
    }
    slot.execute(arguments.data());
    for (int i = 0; i < RequiredLines(slot); ++i) {
        lines[i].reset();
        arguments[i] = nullptr;
    }
    slot.finalize();
}

} // namespace pinwright::runner
