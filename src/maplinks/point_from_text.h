// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"
#include "maplinks/recognition.h"

#include <QString>
#include <optional>
#include <vector>

namespace pinwright {

// What was read from pasted text.
struct PointReading {
    // What the text gave: one point, several points (none taken), a short
    // link that must be opened first, or no point. `NoPoint` also when
    // nothing recognised the text at all.
    RecognitionKind kind = RecognitionKind::NoPoint;
    // WGS 84, each value present when it was found: a text may give one
    // without the other. A reading of exactly 0 counts as not found.
    std::optional<double> lat;
    std::optional<double> lon;
    // The points of a text that holds several (kind SeveralPoints).
    std::vector<GeoPoint> points;
    // Which address shape or reading gave the point.
    QString shape;
    // What was read, in words for the user: "Googleマップのアドレス",
    // "度分秒の文字列", "緯度経度の文字列"; empty when nothing was found.
    QString source;
    // What was recognised, in more detail: "Google マップの経路: 目的地";
    // empty when nothing was.
    QString description;
    // The point's name when the text carries one (Google Maps
    // "/maps/place/<name>/", a link's label, words beside a pair); empty
    // otherwise.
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
    // True when the point lies outside the extent of Japan the device shows.
    bool outsideJapan() const;
};

// Reads the point out of one pasted line by the list of recognisers of
// recogniser_list.h: the addresses of today's map sites, each with its own
// datum and no correction; a bare coordinate pair, as written; a line with
// several pairs, refused; whatever else through the classic reading of
// coordinates in text and old map addresses.
PointReading ReadPointFromText(const QString& text, const QString& gooMapDomain);

// What the user is told when pasted text holds no point.
QString NoPointFoundText();

} // namespace pinwright
