// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/grid.h"

namespace pinwright {

// The switch of the point grid's wheel scrolling, which start-up turns on
// (unless started for editing) and closing turns off. The view sends each
// wheel event to Grid::ScrollGridRows, which scrolls only while it is on.

// Turns wheel scrolling on; a grid already scrolling stays as it is. True.
bool HookGridWheel(Grid& grid);

// Turns wheel scrolling off; nothing to undo when it was off. True.
bool UnhookGridWheel(Grid& grid);

} // namespace pinwright
