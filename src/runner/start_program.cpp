// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/start_program.h"

namespace pinwright::runner {

namespace {
constexpr std::uint32_t kStartWaitMs = 1000;
}

void StartProgram(const ce::String& path, const ce::String& parameters) {
    const ce::ProcessHandle process = ce::ShellOpen(path, parameters);
    if (process) {
        ce::WaitForProcess(process, kStartWaitMs);
        ce::CloseProcess(process);
    }
}

} // namespace pinwright::runner
