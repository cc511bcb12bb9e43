// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>

namespace pinwright {

// Reads one coordinate pair out of pasted text, tried in three forms:
// degree–minute–second text marked with °, ' and " (taken as it is); the
// "?MAP=" form of a map address; number tokens recognised by their ranges.
// For the last two forms the datum and a small longitude correction follow
// from the service named in the text, and the pair is brought to WGS 84.
// A value that is not found stays 0 (the other may still be set).
GeoPoint ReadClassicCoordinates(const QString& text, const QString& gooMapDomain);

// The same reading as a point: std::nullopt unless both values were found.
std::optional<GeoPoint> ReadClassicPoint(const QString& text, const QString& gooMapDomain);

} // namespace pinwright
