// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/map_layer.h"

#include <QRegularExpression>

namespace pinwright {

// Derives the address, file extension and host of a layer's tiles from its URL template. TileUrl
// wraps the tile before filling in its numbers; the other two parse the template with its
// placeholders still in it.
QUrl TileUrl(const MapLayer& layer, const MapTile& tile) {
    const MapTile wrapped = WrappedTile(tile);
    QString text = layer.urlTemplate;
    text.replace(QStringLiteral("{z}"), QString::number(wrapped.z));
    text.replace(QStringLiteral("{x}"), QString::number(wrapped.x));
    text.replace(QStringLiteral("{y}"), QString::number(wrapped.y));
    return QUrl(text);
}

QString TileExtension(const MapLayer& layer) {
    const QString path = QUrl(layer.urlTemplate).path();
    const qsizetype slash = path.lastIndexOf(u'/');
    // Only the last part is searched, so the dot in "/v1.0/{z}/{x}/{y}" is not taken for an
    // extension. Without a slash, -1 + 1 keeps the whole path.
    const QString last = path.mid(slash + 1);
    const qsizetype dot = last.lastIndexOf(u'.');
    if (dot < 0)
        return QStringLiteral("png");
    const QString extension = last.mid(dot + 1).toLower();
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    // Braces, signs or more than five characters after the dot also give "png".
    return plain.match(extension).hasMatch() ? extension : QStringLiteral("png");
}

int LayerZoom(const MapLayer& layer, int zoom) {
    return ClampZoom(zoom, layer.minZoom, layer.maxZoom);
}

QString TileHost(const MapLayer& layer) {
    return QUrl(layer.urlTemplate).host();
}

} // namespace pinwright
