// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's wide strings are UTF-16, as are Windows' wchar_t strings.

#include "ce/ce.h"

#include <windows.h>

namespace pinwright::ce::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

inline const wchar_t* Wide(const String& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline String FromWide(const wchar_t* text, std::size_t length) {
    return String(reinterpret_cast<const char16_t*>(text), length);
}

} // namespace pinwright::ce::win32
