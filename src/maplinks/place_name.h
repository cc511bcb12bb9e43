#pragma once

#include <QString>

namespace pinwright {

// The name of a place that a map address carries beside its coordinates:
// Google Maps "/maps/place/<name>/", Apple Maps "q=<name>". The name is
// percent-decoded with "+" read as a blank and trimmed. Empty when the
// address carries no name, or when what stands there is itself a
// coordinate pair ("/maps/place/35.68,139.76").
QString GoogleMapsPlaceName(const QString& text);
QString AppleMapsPlaceName(const QString& text);

} // namespace pinwright
