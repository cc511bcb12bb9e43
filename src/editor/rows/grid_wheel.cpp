// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/grid_wheel.h"

namespace pinwright {

// Switches the grid's wheel scrolling through a single setter; both functions return true whatever
// the state was before.
bool HookGridWheel(Grid& grid) {
    grid.setWheelScrolling(true);
    return true;
}

bool UnhookGridWheel(Grid& grid) {
    grid.setWheelScrolling(false);
    return true;
}

} // namespace pinwright
