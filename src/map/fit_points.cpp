// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/fit_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pinwright {

// Finds the view for a set of positions by measuring their extent in world pixels at zoom 0. The
// centre is the middle of that extent, and the zoom follows from how many times the extent goes
// into the free part of the window. The result is clamped last, so minZoom wins even where the
// positions then do not fit.
MapViewport FitPositions(const std::vector<GeoPosition>& positions, QSize size, int minZoom,
                         int maxZoom, int margin, int singleZoom) {
    MapViewport viewport;
    viewport.size = size;
    if (positions.empty()) {
        viewport.centre = {36.5, 138.0};
        viewport.zoom = ClampZoom(5, minZoom, maxZoom);
        return viewport;
    }
    // Extent in world pixels at zoom 0, where the world is 256 pixels wide.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const GeoPosition& position : positions) {
        const QPointF pixel = WorldPixelOf(position, 0);
        left = std::min(left, pixel.x());
        right = std::max(right, pixel.x());
        top = std::min(top, pixel.y());
        bottom = std::max(bottom, pixel.y());
    }
    viewport.centre = PositionOfWorldPixel(QPointF((left + right) / 2, (top + bottom) / 2), 0);
    // A margin that uses up the window still leaves one pixel, which keeps the logarithm below
    // away from zero and negative numbers.
    const double width = std::max(1, size.width() - 2 * margin);
    const double height = std::max(1, size.height() - 2 * margin);
    int zoom = std::min(maxZoom, singleZoom);
    const double spanX = right - left, spanY = bottom - top;
    if (spanX > 0 || spanY > 0) {
        // A direction without extent sets no limit, and nothing is divided by zero.
        const double scale =
            std::min(spanX > 0 ? width / spanX : std::numeric_limits<double>::max(),
                     spanY > 0 ? height / spanY : std::numeric_limits<double>::max());
        // Each zoom level doubles the pixels. A span of 10 in 736 free pixels gives a scale of
        // 73.6 and a logarithm of about 6.2; rounded down to 6, the span takes 640 pixels and
        // fits.
        zoom = std::min(zoom, int(std::floor(std::log2(scale))));
    }
    viewport.zoom = ClampZoom(zoom, minZoom, maxZoom);
    return viewport;
}

} // namespace pinwright
