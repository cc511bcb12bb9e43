// SPDX-License-Identifier: GPL-3.0-or-later
// Plug-in libraries through LoadLibraryW; entry points by name.
#include "ce/ce.h"
#include "ce/win32/wide.h"

namespace pinwright::ce {

using win32::Wide;

LibraryHandle LoadLibraryFile(const String& name) {
    return LibraryHandle{reinterpret_cast<void*>(::LoadLibraryW(Wide(name)))};
}

void* FindEntryPoint(LibraryHandle library, const char* name) {
    if (!library) {
        return nullptr;
    }
    const auto module = static_cast<HMODULE>(library.value);
#if defined(_WIN32_WCE)
    // Windows CE's GetProcAddress is the wide form; the export names are ASCII.
    const FARPROC entry = ::GetProcAddressA(module, name);
#else
    const FARPROC entry = ::GetProcAddress(module, name);
#endif
    return reinterpret_cast<void*>(entry);
}

void UnloadLibrary(LibraryHandle library) {
    if (library) {
        ::FreeLibrary(static_cast<HMODULE>(library.value));
    }
}

} // namespace pinwright::ce
