// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pinwright {

struct WindowControls;

// Gives every button of the main window the corner the window's layout
// starts it at (window_layout.h). The view reports the real corners once it
// has laid the window out; the presenter places its messages from them.
void PlaceButtonsAsLaidOut(WindowControls& controls);

} // namespace pinwright
