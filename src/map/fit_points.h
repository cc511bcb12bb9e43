// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_tile.h"

#include <QSize>
#include <vector>

namespace pinwright {

// The view that shows every position within `size` with `margin` pixels to
// spare on each side: the middle of their extent in the centre, the
// highest zoom of [minZoom, maxZoom] at which they fit (one position, or
// positions very close together, at most at `singleZoom`). No positions
// give the centre of Japan at minZoom.
MapViewport FitPositions(const std::vector<GeoPosition>& positions, QSize size, int minZoom,
                         int maxZoom, int margin = 32, int singleZoom = 15);

} // namespace pinwright
