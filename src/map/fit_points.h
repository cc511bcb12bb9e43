// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_tile.h"

#include <QSize>
#include <vector>

namespace pinwright {

// A position to show and, when its name is drawn to its right, how many
// pixels right of the position the name ends (0: no name).
struct FitTarget {
    GeoPosition position;
    double nameReach = 0;
};

// The view that shows every target within `size` with `margin` pixels to
// spare on each side, each name inside too: the middle of their extent in
// the centre, the highest zoom of [minZoom, maxZoom] at which they fit (one
// position, or positions very close together, at most at `singleZoom`). A
// name is given at most a third of the width, so that a long one costs a
// zoom level at most. No targets give the centre of Japan at minZoom.
MapViewport FitTargets(const std::vector<FitTarget>& targets, QSize size, int minZoom, int maxZoom,
                       int margin = 32, int singleZoom = 15);

// FitTargets for positions without names.
MapViewport FitPositions(const std::vector<GeoPosition>& positions, QSize size, int minZoom,
                         int maxZoom, int margin = 32, int singleZoom = 15);

} // namespace pinwright
