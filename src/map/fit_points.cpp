// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/fit_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pinwright {

namespace {

// The pixels a set of targets takes at a zoom, margins and names included.
struct Extent {
    // The edges start inside out, so that the first target replaces all four of them. The lower
    // start is lowest() and not min(), which for a double is the smallest positive value and would
    // beat negative pixels.
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();
};

Extent ExtentAt(const std::vector<QPointF>& atZoomZero, const std::vector<double>& rightNeeds,
                double margin, int zoom) {
    // World pixels double with each zoom level, so one projection at zoom 0 serves every zoom.
    // Margins and names keep their size on screen and are added after the scaling: x = 200 becomes
    // 1600 at zoom 3, and with a margin of 32 the left edge is 1568.
    const double scale = std::ldexp(1.0, zoom);
    Extent extent;
    for (size_t i = 0; i < atZoomZero.size(); ++i) {
        const QPointF pixel = atZoomZero[i] * scale;
        extent.left = std::min(extent.left, pixel.x() - margin);
        // The right need stands in place of the margin, not on top of it. `rightNeeds` must run
        // parallel to `atZoomZero`.
        extent.right = std::max(extent.right, pixel.x() + rightNeeds[i]);
        extent.top = std::min(extent.top, pixel.y() - margin);
        extent.bottom = std::max(extent.bottom, pixel.y() + margin);
    }
    return extent;
}

} // namespace

MapViewport FitTargets(const std::vector<FitTarget>& targets, QSize size, int minZoom, int maxZoom,
                       int margin, int singleZoom) {
    MapViewport viewport;
    viewport.size = size;
    if (targets.empty()) {
        viewport.centre = {36.5, 138.0};
        viewport.zoom = ClampZoom(5, minZoom, maxZoom);
        return viewport;
    }
    // World pixels at zoom 0, where the world is 256 pixels wide; the room
    // each target needs to its right, its margin or its name.
    std::vector<QPointF> atZoomZero;
    std::vector<double> rightNeeds;
    atZoomZero.reserve(targets.size());
    rightNeeds.reserve(targets.size());
    const double longestName = size.width() / 3.0;
    for (const FitTarget& target : targets) {
        atZoomZero.push_back(WorldPixelOf(target.position, 0));
        // In a view 900 wide with margin 32, no name needs 32, a reach of 120 needs 120, and a
        // reach of 500 is cut to 300.
        rightNeeds.push_back(std::max<double>(margin, std::min(target.nameReach, longestName)));
    }
    // `singleZoom` may lie below the range, hence the clamp: 15 in a range of 16 to 18 gives 16.
    const int highest = ClampZoom(std::min(maxZoom, singleZoom), minZoom, maxZoom);
    int zoom = highest;
    Extent extent = ExtentAt(atZoomZero, rightNeeds, margin, zoom);
    // Trying from the highest zoom down makes the first fit the best one. Each step halves the
    // distances between targets but not margins or names, so a small view may fit at no zoom; the
    // loop then ends at `minZoom`.
    while (zoom > minZoom && (extent.right - extent.left > size.width() ||
                              extent.bottom - extent.top > size.height())) {
        --zoom;
        extent = ExtentAt(atZoomZero, rightNeeds, margin, zoom);
    }
    viewport.zoom = zoom;
    // The middle is taken in pixels, because latitudes are not evenly spaced on the map. It
    // includes the names: one target with margin 32 and a right need of 120 is centred 44 pixels
    // to its right.
    viewport.centre = PositionOfWorldPixel(
        QPointF((extent.left + extent.right) / 2, (extent.top + extent.bottom) / 2), zoom);
    return viewport;
}

MapViewport FitPositions(const std::vector<GeoPosition>& positions, QSize size, int minZoom,
                         int maxZoom, int margin, int singleZoom) {
    std::vector<FitTarget> targets;
    targets.reserve(positions.size());
    for (const GeoPosition& position : positions)
        targets.push_back({position, 0});
    return FitTargets(targets, size, minZoom, maxZoom, margin, singleZoom);
}

} // namespace pinwright
