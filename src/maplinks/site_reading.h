#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>

namespace pinwright {

// A point read from the address of a known map site, already on WGS 84,
// and the shape of address that gave it ("Google Maps !3d!4d", ...).
struct SiteReading {
    GeoPoint point;
    QString shape;
};

// A recogniser of one site's addresses. It gets the pasted text with its
// %XX escapes decoded, and answers only for addresses of its site.
using SiteRecogniser = std::optional<SiteReading> (*)(const QString& decodedText);

} // namespace pinwright
