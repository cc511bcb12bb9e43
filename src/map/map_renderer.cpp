// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/map_renderer.h"

#include "map/scale_bar.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <vector>

namespace pinwright {

namespace {

constexpr double kLabelGap = 4;
constexpr int kNameFontPixels = 12;
constexpr double kNameHalo = 2; // the light outline around a name, and its claim
constexpr int kOccupancyCell = 8;

QFont mapFont(int pixelSize) {
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

// Which cells of a coarse grid over the view are taken by a name already.
class LabelOccupancy {
public:
    explicit LabelOccupancy(QSize size)
        : columns_(size.width() / kOccupancyCell + 1), rows_(size.height() / kOccupancyCell + 1),
          taken_(size_t(columns_ * rows_), false) {}

    // Takes the cells of the rectangle when none of them is taken.
    bool claim(const QRectF& rect) {
        const int left = std::max(0, int(rect.left()) / kOccupancyCell);
        const int right = std::min(columns_ - 1, int(rect.right()) / kOccupancyCell);
        const int top = std::max(0, int(rect.top()) / kOccupancyCell);
        const int bottom = std::min(rows_ - 1, int(rect.bottom()) / kOccupancyCell);
        if (left > right || top > bottom)
            return false;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (taken_[size_t(y * columns_ + x)])
                    return false;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                taken_[size_t(y * columns_ + x)] = true;
        return true;
    }

private:
    int columns_;
    int rows_;
    std::vector<bool> taken_;
};

} // namespace

MapRenderer::MapRenderer(qreal devicePixelRatio)
    : sprites_(std::make_unique<MarkerSprites>(devicePixelRatio)) {}

MapRenderer::~MapRenderer() = default;

qreal MapRenderer::devicePixelRatio() const {
    return sprites_->devicePixelRatio();
}

QImage MapRenderer::renderImage(const MapFrame& frame) {
    const qreal ratio = devicePixelRatio();
    QImage image(frame.viewport.size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kMissingTileColour);
    QPainter painter(&image);
    render(painter, frame);
    painter.end();
    return image;
}

void MapRenderer::render(QPainter& painter, const MapFrame& frame) {
    painter.save();
    drawTiles(painter, frame);
    drawMarkers(painter, frame);
    drawScaleBar(painter, frame);
    drawAttribution(painter, frame);
    painter.restore();
}

void MapRenderer::drawTiles(QPainter& painter, const MapFrame& frame) {
    const QPointF origin = ViewOrigin(frame.viewport);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          painter.device()->devicePixelRatio() != 1);
    for (const MapTile& tile : VisibleTiles(frame.viewport)) {
        const QRectF target(tile.x * double(kTileSize) - origin.x(),
                            tile.y * double(kTileSize) - origin.y(), kTileSize, kTileSize);
        const QImage image = frame.tileImage ? frame.tileImage(tile) : QImage();
        if (image.isNull())
            painter.fillRect(target, kMissingTileColour);
        else
            painter.drawImage(target, image);
    }
}

void MapRenderer::drawMarkers(QPainter& painter, const MapFrame& frame) {
    if (!frame.markers)
        return;
    const QSizeF size = frame.viewport.size;
    const QPointF origin = ViewOrigin(frame.viewport);
    const double world = WorldSize(frame.viewport.zoom);
    struct Placed {
        const MapMarker* marker;
        QPointF at;
    };
    std::vector<Placed> visible;
    visible.reserve(frame.markers->size());
    const MapMarker* highlighted = nullptr;
    QPointF highlightedAt;
    for (const MapMarker& marker : *frame.markers) {
        if (!IsDrawablePosition(marker.position))
            continue;
        QPointF at = WorldPixelOf(marker.position, frame.viewport.zoom) - origin;
        // The copy of the world nearest the view's centre.
        at.rx() -= std::round((at.x() - size.width() / 2) / world) * world;
        if (at.x() < -20 || at.y() < -20 || at.x() > size.width() + 20 ||
            at.y() > size.height() + 20)
            continue;
        if (marker.highlighted) {
            highlighted = &marker;
            highlightedAt = at;
            continue; // drawn last, above the others
        }
        visible.push_back({&marker, at});
    }
    if (highlighted)
        visible.push_back({highlighted, highlightedAt});

    for (const Placed& placed : visible) {
        const QImage& sprite = sprites_->sprite(*placed.marker);
        const QSizeF spriteSize = sprite.deviceIndependentSize();
        painter.drawImage(QPointF(std::round(placed.at.x() - spriteSize.width() / 2),
                                  std::round(placed.at.y() - spriteSize.height() / 2)),
                          sprite);
    }

    if (visible.size() > size_t(kMostNamedMarkers))
        return;
    // Names, the highlighted one first, each only where no other name is.
    const QFont font = mapFont(kNameFontPixels);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    LabelOccupancy occupancy(frame.viewport.size);
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        if (it->marker->name.isEmpty())
            continue;
        const double offset = MarkerSize(*it->marker) / 2 + kLabelGap;
        QRectF rect = metrics.boundingRect(it->marker->name);
        rect.moveTopLeft(QPointF(it->at.x() + offset, it->at.y() - rect.height() / 2));
        if (!occupancy.claim(rect.adjusted(-kNameHalo, -1, kNameHalo, 1)))
            continue;
        // A light halo keeps the name readable on any tile.
        painter.setPen(QColor(255, 255, 255, 220));
        const QPointF baseline(rect.left(), rect.top() + metrics.ascent());
        for (const QPointF& shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            painter.drawText(baseline + shift, it->marker->name);
        painter.setPen(Qt::black);
        painter.drawText(baseline, it->marker->name);
    }
}

double MarkerNameReach(const MapMarker& marker) {
    if (marker.name.isEmpty())
        return 0;
    const QFontMetricsF metrics(mapFont(kNameFontPixels));
    return MarkerSize(marker) / 2 + kLabelGap + metrics.boundingRect(marker.name).width() +
           kNameHalo;
}

std::vector<FitTarget> FitTargetsOf(const std::vector<MapMarker>& markers) {
    const bool named = markers.size() <= size_t(kMostNamedMarkers);
    std::vector<FitTarget> targets;
    targets.reserve(markers.size());
    for (const MapMarker& marker : markers)
        targets.push_back({marker.position, named ? MarkerNameReach(marker) : 0});
    return targets;
}

void MapRenderer::drawScaleBar(QPainter& painter, const MapFrame& frame) {
    const GeoPosition bottomLeft =
        PositionOfViewPixel(frame.viewport, QPointF(0, frame.viewport.size.height()));
    const double metresPerPixel = MetresPerPixel(
        (frame.viewport.centre.latitude + bottomLeft.latitude) / 2, frame.viewport.zoom);
    const ScaleBar bar = ChooseScaleBar(metresPerPixel, 120);
    if (bar.pixels <= 0)
        return;
    const QFont font = mapFont(11);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double left = 8, baseline = frame.viewport.size.height() - 8;
    const QRectF back(left - 4, baseline - metrics.height() - 10,
                      std::max(bar.pixels, metrics.horizontalAdvance(bar.text)) + 8,
                      metrics.height() + 14);
    painter.fillRect(back, QColor(255, 255, 255, 190));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(left, baseline), QPointF(left + bar.pixels, baseline));
    painter.drawLine(QPointF(left, baseline - 5), QPointF(left, baseline));
    painter.drawLine(QPointF(left + bar.pixels, baseline - 5),
                     QPointF(left + bar.pixels, baseline));
    painter.drawText(QPointF(left, baseline - 6), bar.text);
}

QRectF AttributionRect(const QString& attribution, const QSize& size) {
    const QFontMetricsF metrics(mapFont(11));
    const double width = metrics.horizontalAdvance(attribution) + 10;
    const double height = metrics.height() + 4;
    return QRectF(size.width() - width, size.height() - height, width, height);
}

void MapRenderer::drawAttribution(QPainter& painter, const MapFrame& frame) {
    if (!frame.layer || frame.layer->attribution.isEmpty())
        return;
    const QString& text = frame.layer->attribution;
    const QRectF rect = AttributionRect(text, frame.viewport.size);
    painter.fillRect(rect, QColor(255, 255, 255, 210));
    painter.setFont(mapFont(11));
    painter.setPen(QColor(0x1a, 0x0d, 0xab));
    painter.drawText(rect, Qt::AlignCenter, text);
}

} // namespace pinwright
