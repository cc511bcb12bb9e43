// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/grid.h"

#include <QWheelEvent>
#include <functional>

namespace pinwright {

// Turns the grid view's wheel events into scrolls of the grid model, which
// decides what they do (Grid::ScrollGridRows). A classic wheel makes one call
// per notch (a delta of 120); finer devices make one each time their small
// steps add up to a notch in one direction. Events without a vertical delta
// are not taken.
std::function<bool(QWheelEvent*)> MakeGridWheelHandler(Grid& grid);

} // namespace pinwright
