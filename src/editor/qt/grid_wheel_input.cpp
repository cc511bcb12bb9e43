// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/grid_wheel_input.h"

#include <cstdlib>

namespace pinwright {

namespace {

// Adds up the vertical wheel deltas in the handler's own counter and scrolls the grid by whole
// signed notches.
constexpr int kWheelNotch = 120;

} // namespace

std::function<bool(QWheelEvent*)> MakeGridWheelHandler(Grid& grid) {
    return [&grid, pending = 0](QWheelEvent* event) mutable {
        const int delta = event->angleDelta().y();
        if (delta == 0)
            return false;
        // Steps left from the other direction would otherwise cancel the first new ones.
        if ((pending > 0) != (delta > 0))
            pending = 0; // the wheel turned back
        pending += delta;
        event->accept();
        if (std::abs(pending) < kWheelNotch)
            return true;
        const int notches = pending / kWheelNotch;
        // Drops the remainder too: a sum of 300 scrolls 2 notches and loses 60.
        pending = 0;
        grid.ScrollGridRows(notches);
        return true;
    };
}

} // namespace pinwright
