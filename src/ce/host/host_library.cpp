// SPDX-License-Identifier: GPL-3.0-or-later
// Plug-in libraries on the host: shared objects loaded with dlopen.
#include "ce/ce.h"
#include "ce/host/device_paths.h"
#include "ce/host/utf.h"

#include <dlfcn.h>

namespace pinwright::ce {

LibraryHandle LoadLibraryFile(const String& name) {
    namespace fs = std::filesystem;
    // As on the device, a bare file name is looked up beside the program.
    const bool bare = name.find_first_of(u"\\/") == String::npos;
    if (bare && (name.empty() || name == u"." || name == u"..")) {
        return {};
    }
    const fs::path file =
        bare ? host::ProgramFile().parent_path() / host::ToUtf8(name) : host::ToHostPath(name);
    if (file.empty()) {
        return {}; // refused: it lies outside the device root
    }
    return LibraryHandle{::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)};
}

void* FindEntryPoint(LibraryHandle library, const char* name) {
    return library ? ::dlsym(library.value, name) : nullptr;
}

void UnloadLibrary(LibraryHandle library) {
    if (library) {
        ::dlclose(library.value);
    }
}

} // namespace pinwright::ce
