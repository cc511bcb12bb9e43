// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>

namespace pinwright {

// The centre of the cell a geohash names ("u4pruydqqvj"): five bits a
// character of the 32 characters 0–9 b–z without a, i, l and o, longitude
// and latitude bits alternating, longitude first. Nothing for an empty hash,
// one longer than 24 characters or one with another character.
std::optional<GeoPoint> DecodeGeohash(const QString& hash);

} // namespace pinwright
