// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace pinwright {

// Whether the map may fetch tiles from the network, as the user answered.
enum class MapNetworkConsent { Unanswered, Allowed, Refused };

// What the window keeps of its map across starts, in window.ini beside the
// window's place (never in pinwright.ini): whether the map is shown, the
// splitter between the grid and the map, the answer about the network and
// the layer shown.
struct MapWindowSettings {
    bool shown = true;
    QList<int> splitterSizes; // pixels: the grid's side, then the map's
    MapNetworkConsent consent = MapNetworkConsent::Unanswered;
    // The id of the layer shown (its section in maplayers.ini); empty for
    // the first layer.
    QString layerId;
};

// The defaults when the file or a key is missing or unreadable.
MapWindowSettings ReadMapWindowSettings(const QString& windowIniPath);
// Writes the map's keys only; the window's place stays as it is. False when
// the file cannot be written.
bool WriteMapWindowSettings(const QString& windowIniPath, const MapWindowSettings& settings);

} // namespace pinwright
