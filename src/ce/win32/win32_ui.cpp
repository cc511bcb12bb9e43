// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes, keys, cursors, sleep, sound and mouse input through the
// wide-character Windows API.
#include "ce/ce.h"
#include "ce/win32/wide.h"

#include <mmsystem.h>

namespace pinwright::ce {

using win32::Wide;

int ShowMessageBox(const String& text, const String& caption, std::uint32_t style) {
    return ::MessageBoxW(nullptr, Wide(text), Wide(caption), style);
}

bool IsKeyDown(int virtualKey) {
    return ::GetAsyncKeyState(virtualKey) != 0;
}

void ShowCursor(Cursor cursor) {
    ::SetCursor(::LoadCursorW(nullptr, cursor == Cursor::Wait ? IDC_WAIT : IDC_ARROW));
}

void SleepMs(std::uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

void PlaySoundFile(const String& path) {
    ::PlaySoundW(Wide(path), nullptr, SND_FILENAME | SND_SYNC | SND_NODEFAULT);
}

void SendMouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) {
    ::mouse_event(flags, static_cast<DWORD>(dx), static_cast<DWORD>(dy), 0, 0);
}

} // namespace pinwright::ce
