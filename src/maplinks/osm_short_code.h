// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>

namespace pinwright {

// The point of an OpenStreetMap short code ("0EEQjE--", the part after
// "osm.org/go/"): six bits a character from the 64 characters A–Z a–z 0–9
// "_" "~" ("@" is an old spelling of "~"), the bits of longitude and
// latitude interleaved; each trailing "-" only lowers the zoom. Nothing for
// a code with another character or no character at all.
std::optional<GeoPoint> DecodeOsmShortCode(const QString& code);

} // namespace pinwright
