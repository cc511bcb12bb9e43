// SPDX-License-Identifier: GPL-3.0-or-later
// EXEC: starts a program or opens a document through the shell and waits up
// to one second for it. Argument 1 is the path, argument 2 the parameters.
// Nothing is reported; a missing line starts nothing.
#include "ce/ce.h"
#include "plugins/common/contract.h"

using namespace pinwright;

namespace {
constexpr std::uint32_t kStartWaitMs = 1000;
}

QR_PLUGIN_EXPORT const char16_t* GetTagName() {
    return u"EXEC";
}

QR_PLUGIN_EXPORT std::int32_t GetRequireLines() {
    return 2;
}

QR_PLUGIN_EXPORT std::int32_t Execute(plugins::Arguments arguments) {
    const char16_t* path = plugins::ArgumentAt(arguments, 0);
    const char16_t* parameters = plugins::ArgumentAt(arguments, 1);
    if (path == nullptr || parameters == nullptr) {
        return 0;
    }
    const ce::ProcessHandle process = ce::ShellOpen(path, parameters);
    if (process) {
        ce::WaitForProcess(process, kStartWaitMs);
        ce::CloseProcess(process);
    }
    return 0;
}

QR_PLUGIN_EXPORT void Finalize() {}
