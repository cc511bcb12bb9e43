#pragma once

#include "editor/window_messages.h"

namespace pinwright {

// Wheel scrolling for the point grid, which does not scroll with the wheel
// by itself: GridWheelProc replaces the grid window's procedure, turns each
// wheel message into a one-line scroll and passes every message on to the
// grid's own procedure, which it finds in the window property below.

// Name of the window property that holds the grid's own procedure.
inline constexpr const char* kGridDefProcProperty = "HFGSubClassDefProc";

// Installs GridWheelProc as the procedure of `window`. True when the
// previous procedure was kept in the property. A window that already runs
// GridWheelProc is left as it is (true), so the grid's own procedure is
// never lost to a second installation.
bool HookGridWheel(WindowHandle window);

// Puts the procedure kept in the property back. True when it was put back,
// or when there was nothing to undo; the property stays on the window.
bool UnhookGridWheel(WindowHandle window);

// The replacement procedure. A wheel message (kWmMouseWheel) whose window
// has a vertical scroll bar first sends it one kWmVScroll line scroll: up
// for a positive delta (the high word of wParam), down otherwise. Every
// message then goes on to the kept procedure, whose result is returned (0
// when none is kept).
LResult GridWheelProc(WindowHandle window, MessageId message, WParam wParam, LParam lParam);

} // namespace pinwright
