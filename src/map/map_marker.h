// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/web_mercator.h"

#include <QString>

namespace pinwright {

// One point of the page as the map draws it.
struct MapMarker {
    GeoPosition position;
    int symbol = 0; // the device's map symbol, 0 to 6
    QString name;
    bool highlighted = false; // the grid's current row
    bool searchHit = false;   // found by the search bar
    bool duplicate = false;   // in a group of the duplicate finder
};

} // namespace pinwright
