// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>

namespace pinwright {

// A text that is a coordinate pair and nothing else, read as written (WGS 84,
// no correction): decimal degrees, degrees and decimal minutes, or degrees,
// minutes and seconds, each with or without the marks people type (° ' "
// and the primes ′ ″), a hemisphere letter (N S E W) before or after each
// value or a minus sign, the two values separated by a comma, a semicolon,
// a slash or blanks. Full-width digits and punctuation are read after NFKC.
// Latitude comes first unless the letters say otherwise. Nothing for any
// other text, or for values off the Earth.
std::optional<GeoPoint> ReadExactCoordinatePair(const QString& text);

} // namespace pinwright
