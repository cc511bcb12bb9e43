// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

namespace pinwright {

// A key-down event as the presenter expects it: the key's code (letters and
// digits their upper-case character, Up 38, Down 40, Delete 46, F2 113, ...; 0 for
// keys without one) and the modifier bits 1 Shift, 2 Ctrl, 4 Alt.
int KeyDownCode(const QKeyEvent& event);
int KeyDownShift(const QKeyEvent& event);

} // namespace pinwright
