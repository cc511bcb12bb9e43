// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The name of a place that a map address carries beside its coordinates:
// Google Maps "/maps/place/<name>/", Apple Maps "q=<name>". The name is
// percent-decoded with "+" read as a blank and trimmed. Empty when the
// address carries no name, or when what stands there is itself a
// coordinate pair ("/maps/place/35.68,139.76").
// An address part as a name: "+" is a blank there, %XX an escaped byte of
// UTF-8. Coordinates, as numbers or in degrees, minutes and seconds (the
// name of a dropped pin), are not a name: they give an empty text.
QString NameFromAddressPart(const QString& part);

QString GoogleMapsPlaceName(const QString& text);
QString AppleMapsPlaceName(const QString& text);

} // namespace pinwright
