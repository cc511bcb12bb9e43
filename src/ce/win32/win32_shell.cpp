// SPDX-License-Identifier: GPL-3.0-or-later
// Shell start through ShellExecuteExW, keeping the process handle.
#include "ce/ce.h"
#include "ce/win32/wide.h"

#include <shellapi.h>

namespace pinwright::ce {

using win32::Wide;

// Opens a file through the shell and hands the started process to the caller as a ProcessHandle.
// The caller may wait on it with WaitForProcess, for a limited time and without learning whether
// it ended, and must release it with CloseProcess; both ignore an empty handle.
ProcessHandle ShellOpen(const String& file, const String& parameters) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = nullptr;
    info.lpVerb = L"open";
    info.lpFile = Wide(file);
    info.lpParameters = Wide(parameters);
    info.lpDirectory = nullptr;
    info.nShow = SW_SHOWNORMAL;
    // The shell can succeed without giving a process handle, for instance when a running program
    // takes over the document. That also returns the empty handle, so empty does not prove that
    // nothing opened.
    if (!::ShellExecuteExW(&info) || info.hProcess == nullptr) {
        return {};
    }
    return ProcessHandle{reinterpret_cast<std::intptr_t>(info.hProcess)};
}

void WaitForProcess(ProcessHandle process, std::uint32_t milliseconds) {
    if (process) {
        ::WaitForSingleObject(reinterpret_cast<HANDLE>(process.value), milliseconds);
    }
}

void CloseProcess(ProcessHandle process) {
    if (process) {
        ::CloseHandle(reinterpret_cast<HANDLE>(process.value));
    }
}

} // namespace pinwright::ce
