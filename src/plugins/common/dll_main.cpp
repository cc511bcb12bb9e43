// SPDX-License-Identifier: GPL-3.0-or-later
// The library's load and unload entry on Windows: nothing to do but succeed.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
