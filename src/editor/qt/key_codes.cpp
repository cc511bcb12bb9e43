// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/key_codes.h"

#include <QKeyEvent>

namespace pinwright {

// Translates Qt key events into numeric key codes and a modifier mask, two independent lookups
// without state. Letters and digits pass through, listed keys go through a table, and the rest
// give 0.
int KeyDownCode(const QKeyEvent& event) {
    const int key = event.key();
    // Qt::Key_A is 65, the code of 'A', whether or not Shift is held.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // the same values as the characters
    // Qt numbers these special keys far above the character range, so most need a mapping.
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_F2:
        return 113;
    default:
        return 0;
    }
}

int KeyDownShift(const QKeyEvent& event) {
    // The bits combine: Shift with Ctrl gives 1 | 2 = 3.
    int shift = 0;
    if (event.modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event.modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event.modifiers() & Qt::AltModifier)
        shift |= 4;
    return shift;
}

} // namespace pinwright
