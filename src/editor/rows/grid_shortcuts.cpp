// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/grid_shortcuts.h"

namespace pinwright {

// Maps a key code and its modifier bits to a row operation, or to nothing. The known modifiers are
// compared as a whole, so one too many spoils the match: C with shift 2 (Ctrl) gives Copy, with 3
// (Shift and Ctrl) nothing. Other bits in shift are masked away.
std::optional<GridShortcut> GridShortcutFor(int keyCode, int shift) {
    const int modifiers = shift & (kShiftMask | kCtrlMask | kAltMask);
    switch (modifiers) {
    case kCtrlMask:
        switch (keyCode) {
        case kKeyX:
            return GridShortcut::Cut;
        case kKeyC:
            return GridShortcut::Copy;
        case kKeyV:
            return GridShortcut::Paste;
        default:
            return std::nullopt;
        }
    case kAltMask:
        switch (keyCode) {
        case kKeyUp:
            return GridShortcut::MoveUp;
        case kKeyDown:
            return GridShortcut::MoveDown;
        default:
            return std::nullopt;
        }
    case 0:
        if (keyCode == kKeyDelete)
            return GridShortcut::Delete;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace pinwright
