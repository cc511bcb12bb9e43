#pragma once

#include "maplinks/site_reading.h"

namespace pinwright {

// World-wide map sites; all of them give WGS 84 coordinates.
std::optional<SiteReading> ReadGoogleMapsAddress(const QString& decodedText);
std::optional<SiteReading> ReadOpenStreetMapAddress(const QString& decodedText);
std::optional<SiteReading> ReadGsiMapsAddress(const QString& decodedText);
std::optional<SiteReading> ReadAppleMapsAddress(const QString& decodedText);
std::optional<SiteReading> ReadBingMapsAddress(const QString& decodedText);

} // namespace pinwright
