// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>

namespace pinwright {

// What a pair read as written is recognised as (a reading's shape).
inline constexpr char kExactPairShape[] = "exact coordinate pair";

// A coordinate pair read as written from a text, and the words that stand
// before and after it.
struct ExactCoordinateText {
    GeoPoint point; // WGS 84, no correction
    // The text before the pair and the text after it (after NFKC), joined by
    // a blank and trimmed; empty when the text is the pair and nothing else.
    QString words;
};

// A coordinate pair read as written (WGS 84, no correction): decimal degrees,
// degrees and decimal minutes, or degrees, minutes and seconds, each with or
// without the marks people type (° ' " and the primes ′ ″), a hemisphere
// letter (N S E W) before or after each value or a minus sign, the two
// values separated by a comma, a semicolon, a slash or blanks. Full-width
// digits and punctuation are read after NFKC. Latitude comes first unless
// the letters say otherwise. The pair may have words before it, after it or
// both ("大阪城 34.687417, 135.5262"), but nothing else between its first and
// its last digit. Nothing for any other text, for a text holding more than
// one pair or for values off the Earth.
std::optional<ExactCoordinateText> ReadExactCoordinateText(const QString& text);

// The same reading for a text that is a coordinate pair and nothing else:
// nothing when words stand beside the pair.
std::optional<GeoPoint> ReadExactCoordinatePair(const QString& text);

} // namespace pinwright
