// SPDX-License-Identifier: GPL-3.0-or-later
// Quellrunner.exe: a program without a window of its own. Its command line is
// the path of a script; a path quoted as a whole loses its quotes.
#include "runner/quellrunner.h"

#include <cwchar>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR commandLine, int) {
    std::u16string line(reinterpret_cast<const char16_t*>(commandLine), std::wcslen(commandLine));
    if (line.size() >= 2 && line.front() == u'"' && line.back() == u'"') {
        line = line.substr(1, line.size() - 2);
    }
    return pinwright::runner::RunQuellrunner(line);
}
