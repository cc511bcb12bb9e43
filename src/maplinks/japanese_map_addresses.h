#pragma once

#include "maplinks/site_reading.h"

namespace pinwright {

// Japanese map sites, each with the datum its addresses use; Tokyo datum
// coordinates are brought to WGS 84.
std::optional<SiteReading> ReadYahooJapanMapAddress(const QString& decodedText);
std::optional<SiteReading> ReadMapionAddress(const QString& decodedText);
std::optional<SiteReading> ReadMapfanAddress(const QString& decodedText);
std::optional<SiteReading> ReadItsmoAddress(const QString& decodedText);
std::optional<SiteReading> ReadNavitimeAddress(const QString& decodedText);

} // namespace pinwright
