#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>

namespace pinwright {

// What was read from pasted text.
struct PointReading {
    // WGS 84, each value present when it was found: a text may give one
    // without the other. A reading of exactly 0 counts as not found.
    std::optional<double> lat;
    std::optional<double> lon;
    // Which address shape or reading gave the point.
    QString shape;
    // What was read, in words for the user: "Googleマップのアドレス",
    // "度分秒の文字列", "緯度経度の文字列"; empty when nothing was found.
    QString source;
    // The place's name when the address carries one (Google Maps
    // "/maps/place/<name>/", Apple Maps "q=<name>"); empty otherwise.
    QString placeName;
    // The text is, or holds, a short link and gave no point: the user has to
    // open it and paste the full address.
    bool shortLink = false;

    // The point, present only when both values were found.
    std::optional<GeoPoint> point() const {
        if (!lat || !lon)
            return std::nullopt;
        return GeoPoint{*lat, *lon};
    }
    bool found() const { return lat && lon; }
};

// Reads the point out of pasted text: first the addresses of today's map
// sites, each with its own datum and no correction, and Japanese
// degree–minute–second text; whatever they do not recognise goes through
// the classic reading of coordinates in text and old map addresses.
PointReading ReadPointFromText(const QString& text, const QString& gooMapDomain);

// What the user is told when pasted text holds no point.
QString NoPointFoundText();

} // namespace pinwright
