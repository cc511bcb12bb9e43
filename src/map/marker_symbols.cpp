// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/marker_symbols.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

namespace pinwright {

namespace {

constexpr double kBaseSize = 14;
constexpr double kHighlightedSize = 22;
// Room around the shape for the rings of the flags.
constexpr double kSpriteMargin = 6;

QPainterPath polygonPath(const std::vector<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    path.closeSubpath();
    return path;
}

QPointF polar(double radius, double degrees) {
    const double angle = degrees * std::numbers::pi / 180.0;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace

MarkerStyle MarkerStyleOf(int symbol) {
    static const std::array<MarkerStyle, 7> styles = {{
        {MarkerShape::Circle, QColor(0xd6, 0x27, 0x28)},           // red
        {MarkerShape::Square, QColor(0x1f, 0x5f, 0xd0)},           // blue
        {MarkerShape::Triangle, QColor(0x2c, 0xa0, 0x2c)},         // green
        {MarkerShape::Diamond, QColor(0xff, 0x8c, 0x00)},          // orange
        {MarkerShape::Star, QColor(0x94, 0x3c, 0xc8)},             // purple
        {MarkerShape::InvertedTriangle, QColor(0x00, 0xa5, 0xb5)}, // teal
        {MarkerShape::Hexagon, QColor(0x8c, 0x56, 0x2d)},          // brown
    }};
    if (symbol < 0 || symbol >= int(styles.size()))
        return {MarkerShape::Circle, QColor(0x80, 0x80, 0x80)};
    return styles[size_t(symbol)];
}

QPainterPath MarkerShapePath(MarkerShape shape, double size) {
    const double r = size / 2;
    switch (shape) {
    case MarkerShape::Circle: {
        QPainterPath path;
        path.addEllipse(QPointF(0, 0), r, r);
        return path;
    }
    case MarkerShape::Square: {
        QPainterPath path;
        path.addRect(QRectF(-r * 0.85, -r * 0.85, r * 1.7, r * 1.7));
        return path;
    }
    case MarkerShape::Triangle:
        return polygonPath({polar(r, -90), polar(r, 30), polar(r, 150)});
    case MarkerShape::InvertedTriangle:
        return polygonPath({polar(r, 90), polar(r, 210), polar(r, 330)});
    case MarkerShape::Diamond:
        return polygonPath({{0, -r}, {r, 0}, {0, r}, {-r, 0}});
    case MarkerShape::Star: {
        std::vector<QPointF> points;
        for (int i = 0; i < 10; ++i)
            points.push_back(polar(i % 2 ? r * 0.5 : r, -90 + 36 * i));
        return polygonPath(points);
    }
    case MarkerShape::Hexagon: {
        std::vector<QPointF> points;
        for (int i = 0; i < 6; ++i)
            points.push_back(polar(r, 60 * i));
        return polygonPath(points);
    }
    }
    return {};
}

double MarkerSize(const MapMarker& marker) {
    return marker.highlighted ? kHighlightedSize : kBaseSize;
}

MarkerSprites::MarkerSprites(qreal devicePixelRatio) : devicePixelRatio_(devicePixelRatio) {}

const QImage& MarkerSprites::sprite(const MapMarker& marker) {
    const int symbol = marker.symbol >= 0 && marker.symbol <= 6 ? marker.symbol : 7;
    const int key = symbol << 3 | int(marker.highlighted) << 2 | int(marker.searchHit) << 1 |
                    int(marker.duplicate);
    auto found = sprites_.constFind(key);
    if (found != sprites_.constEnd())
        return *found;

    const MarkerStyle style = MarkerStyleOf(marker.symbol);
    const double size = MarkerSize(marker);
    const int side = int(std::ceil(size + 2 * kSpriteMargin)) | 1; // odd: a centre pixel
    QImage image(QSize(side, side) * devicePixelRatio_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio_);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);
    if (marker.duplicate) {
        painter.setPen(QPen(QColor(0xe0, 0x00, 0x80), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        const double half = size / 2 + 4;
        painter.drawRect(QRectF(-half, -half, 2 * half, 2 * half));
    }
    if (marker.searchHit) {
        painter.setPen(QPen(QColor(0xff, 0xd7, 0x00), 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), size / 2 + 3, size / 2 + 3);
    }
    const QPainterPath shape = MarkerShapePath(style.shape, size);
    painter.setPen(QPen(Qt::white, marker.highlighted ? 3 : 1.5));
    painter.setBrush(style.fill);
    painter.drawPath(shape);
    if (marker.highlighted) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(MarkerShapePath(style.shape, size + 4));
    }
    painter.end();
    return *sprites_.insert(key, image);
}

} // namespace pinwright
