// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/geohash.h"

namespace pinwright {

// Halves the latitude and longitude ranges bit by bit and returns the middle of what is left: "u"
// is digit 26, bits 11010, leaving latitude 45 to 90 and longitude 0 to 45, so the point is 67.5,
// 22.5.
std::optional<GeoPoint> DecodeGeohash(const QString& hash) {
    static const QString kDigits = QStringLiteral("0123456789bcdefghjkmnpqrstuvwxyz");
    constexpr qsizetype kLongest = 24; // 120 bits, far finer than a double holds
    if (hash.isEmpty() || hash.size() > kLongest)
        return std::nullopt;
    double latLow = -90, latHigh = 90, lonLow = -180, lonHigh = 180;
    bool longitude = true;
    for (const QChar c : hash) {
        const qsizetype digit = kDigits.indexOf(c.toLower());
        if (digit < 0)
            return std::nullopt;
        for (int bit = 4; bit >= 0; --bit) {
            const bool high = (digit >> bit) & 1;
            double& low = longitude ? lonLow : latLow;
            double& upper = longitude ? lonHigh : latHigh;
            const double middle = (low + upper) / 2;
            (high ? low : upper) = middle;
            // Carries over between characters: five bits are odd, so the second character starts
            // with latitude.
            longitude = !longitude;
        }
    }
    return GeoPoint{(latLow + latHigh) / 2, (lonLow + lonHigh) / 2};
}

} // namespace pinwright
