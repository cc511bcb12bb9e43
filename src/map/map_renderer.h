// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/fit_points.h"
#include "map/map_layer.h"
#include "map/map_marker.h"
#include "map/map_tile.h"
#include "map/marker_symbols.h"

#include <QColor>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace pinwright {

// The colour of a tile that is not (yet) there.
inline const QColor kMissingTileColour = QColor(0xd0, 0xd0, 0xd0);

// Names are written beside markers only while a view shows at most this
// many markers; beyond it they could not be read anyway.
inline constexpr int kMostNamedMarkers = 400;

// What one frame of the map shows.
struct MapFrame {
    MapViewport viewport;
    const MapLayer* layer = nullptr; // its attribution is always drawn
    // The decoded image of a tile of the layer, or a null image (drawn grey).
    std::function<QImage(const MapTile&)> tileImage;
    const std::vector<MapMarker>* markers = nullptr;
};

// Draws frames of the map with QPainter: tiles, markers by symbol, names
// beside them where they do not overlap, the scale bar in metres and the
// layer's attribution. Coordinates are logical pixels; the painter's device
// may have any device pixel ratio.
class MapRenderer {
public:
    explicit MapRenderer(qreal devicePixelRatio = 1.0);
    ~MapRenderer();

    void render(QPainter& painter, const MapFrame& frame);

    // A frame drawn into a new image of the viewport's size at the ratio.
    QImage renderImage(const MapFrame& frame);

    qreal devicePixelRatio() const;

private:
    void drawTiles(QPainter& painter, const MapFrame& frame);
    void drawMarkers(QPainter& painter, const MapFrame& frame);
    void drawScaleBar(QPainter& painter, const MapFrame& frame);
    void drawAttribution(QPainter& painter, const MapFrame& frame);

    std::unique_ptr<MarkerSprites> sprites_;
};

// How many pixels right of its marker's centre the marker's name ends when
// drawn (0 for a marker without a name), for a fit that keeps names inside.
double MarkerNameReach(const MapMarker& marker);

// The markers as a fit's targets, each with its name's reach where names
// are drawn at all (not for more than kMostNamedMarkers markers).
std::vector<FitTarget> FitTargetsOf(const std::vector<MapMarker>& markers);

// The rectangle in which the attribution of a view of `size` is drawn
// (bottom right), for the view to make it a link.
QRectF AttributionRect(const QString& attribution, const QSize& size);

} // namespace pinwright
