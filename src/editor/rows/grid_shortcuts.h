// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace pinwright {

// Key codes and modifier bits of a key-down event, as the grid reports them.
enum KeyCode : int {
    kKeyUp = 38,
    kKeyDown = 40,
    kKeyDelete = 46,
    kKeyC = 67,
    kKeyV = 86,
    kKeyX = 88,
    kKeyF2 = 113,
};
enum ShiftMask : int {
    kShiftMask = 1,
    kCtrlMask = 2,
    kAltMask = 4,
};

// The row operations the grid's keyboard reaches, each the same as its
// button or pop-up menu item.
enum class GridShortcut { Cut, Copy, Paste, Delete, MoveUp, MoveDown };

// Ctrl+X, Ctrl+C, Ctrl+V, Delete, Alt+Up and Alt+Down, with no other
// modifier; nothing for any other key.
std::optional<GridShortcut> GridShortcutFor(int keyCode, int shift);

} // namespace pinwright
