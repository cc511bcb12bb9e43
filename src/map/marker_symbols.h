// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_marker.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>

namespace pinwright {

// The device has seven map symbols; each gets a colour and a shape of its
// own, so that they stay apart for users who cannot tell the colours.
enum class MarkerShape { Circle, Square, Triangle, Diamond, Star, InvertedTriangle, Hexagon };

struct MarkerStyle {
    MarkerShape shape = MarkerShape::Circle;
    QColor fill;
};

// The style of a symbol; symbols outside 0 to 6 are grey circles.
MarkerStyle MarkerStyleOf(int symbol);

// The outline of a shape centred on 0,0 that fits a square of `size`.
QPainterPath MarkerShapePath(MarkerShape shape, double size);

// The marker's diameter in logical pixels.
double MarkerSize(const MapMarker& marker);

// Ready-drawn markers for one device pixel ratio, so that a page of many
// points draws as fast as images are copied. The sprite's centre is the
// marker's position.
class MarkerSprites {
public:
    explicit MarkerSprites(qreal devicePixelRatio = 1.0);

    const QImage& sprite(const MapMarker& marker);
    qreal devicePixelRatio() const { return devicePixelRatio_; }

private:
    qreal devicePixelRatio_;
    QHash<int, QImage> sprites_;
};

} // namespace pinwright
