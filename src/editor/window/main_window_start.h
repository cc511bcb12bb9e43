// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace pinwright {

class MainPresenter;

// The program's entry routine for its main window: the window's
// initialisation runs first; only when it lets the program go on is the
// caption "Pinwright001" set and the window shown. False when the
// initialisation ended the program.
bool StartMainWindow(MainPresenter& form, const std::function<void()>& show);

} // namespace pinwright
