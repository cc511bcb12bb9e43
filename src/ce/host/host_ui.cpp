// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes, keys, cursors, sleep, sound and mouse input of the simulated
// device: each visible effect is traced; a message box without a trace is
// printed and, on a terminal, waits for Enter.
#include "ce/ce.h"
#include "ce/host/trace.h"
#include "ce/host/utf.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

namespace pinwright::ce {

using host::Hex;
using host::ToUtf8;
using host::Trace;

int ShowMessageBox(const String& text, const String& caption, std::uint32_t style) {
    Trace({"MessageBox", ToUtf8(caption), ToUtf8(text), Hex(style)});
    if (host::TraceEnabled()) {
        return kIdOk;
    }
    std::cerr << "[" << ToUtf8(caption) << "] " << ToUtf8(text) << std::endl;
    if (::isatty(STDIN_FILENO) == 1) {
        std::cerr << "(Enter = OK)" << std::endl;
        std::string answer;
        std::getline(std::cin, answer);
    }
    return kIdOk;
}

bool IsKeyDown(int virtualKey) {
    const char* held = std::getenv("QR_KEY");
    if (held == nullptr) {
        return false;
    }
    const std::string text(held);
    if (text.size() != 2 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    return std::stoi(text, nullptr, 16) == virtualKey;
}

void ShowCursor(Cursor cursor) {
    Trace({"SetCursor", cursor == Cursor::Wait ? "wait" : "arrow"});
}

void SleepMs(std::uint32_t milliseconds) {
    Trace({"Sleep", std::to_string(milliseconds)});
    if (milliseconds == 0) {
        std::this_thread::yield();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

void PlaySoundFile(const String& path) {
    // The host plays no sound; the trace records what the device would play.
    Trace({"PlaySound", ToUtf8(path)});
}

void SendMouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) {
    Trace({"mouse_event", Hex(flags), std::to_string(dx), std::to_string(dy)});
}

} // namespace pinwright::ce
