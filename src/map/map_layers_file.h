// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_layer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pinwright {

// The file in the program folder that lists the map's layers.
inline const QString kMapLayersFileName = QStringLiteral("maplayers.ini");

// What maplayers.ini says: the layers in the order of the file (the first
// is the default) and whether tiles may be fetched from the network at all.
struct MapLayerSettings {
    QList<MapLayer> layers;
    bool networkTiles = true;
    // Sections and lines that were left out, each naming the line and why.
    QStringList warnings;

    // The layer whose Name is `name`, or nullptr.
    const MapLayer* layerNamed(const QString& name) const;
    QStringList names() const;
};

// Reads the text of maplayers.ini (UTF-8): "[id]" sections with the keys
// Name, Url, MinZoom, MaxZoom, Attribution and AttributionUrl, and
// "[General]" with NetworkTiles=false to keep the map off the network. Lines
// starting with ";" or "#" are comments. A layer section is kept only when
// its id is ASCII letters, digits, "-" and "_" (it names a cache folder),
// its Url is http or https and holds {z}, {x} and {y}, and its zooms lie
// within 0 to 22 with MinZoom ≤ MaxZoom.
MapLayerSettings ParseMapLayers(const QByteArray& text);

// Reads maplayers.ini of the program folder. A missing file gives no
// layers and a warning; `networkTiles` then stays true.
MapLayerSettings ReadMapLayers(const QString& programFolder);

} // namespace pinwright
