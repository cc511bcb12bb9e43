// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/quellrunner.h"

#include "runner/open_script.h"
#include "runner/plugin_table.h"
#include "runner/run_command.h"
#include "runner/script_reader.h"
#include "runner/start_program.h"

namespace pinwright::runner {

void RunScriptCommands(ScriptReader& reader, PluginTable& table) {
    for (;;) {
        const std::optional<ce::String> line = reader.ReadScriptLine();
        if (!line || line->empty()) {
            break;
        }
        if (line->front() != u':') {
            continue;
        }
        if (PluginSlot* slot = FindPlugin(table, line->substr(1))) {
            RunCommand(*slot, reader);
        }
    }
}

int RunQuellrunner(const ce::String& commandLine) {
    PluginTable table;
    ScriptReader reader;
    const ce::String folder = RunnerFolder();
    if (!OpenScript(reader, folder, commandLine)) {
        StartProgram(u"\\Windows\\Explorer.exe", u"");
        return kExitNoScript;
    }
    LoadPlugins(folder, table);
    RunScriptCommands(reader, table);
    reader.Close();
    UnloadPlugins(table);
    return kExitScriptRun;
}

} // namespace pinwright::runner
