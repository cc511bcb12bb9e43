// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/point_from_text.h"

#include "coords/japan_extent.h"
#include "maplinks/classic_reading.h"
#include "maplinks/recogniser_list.h"
#include "maplinks/short_links.h"

namespace pinwright {

namespace {

// The readers give 0 for a value they did not find.
std::optional<double> foundValue(double value) {
    if (value == 0)
        return std::nullopt;
    return value;
}

} // namespace

bool PointReading::outsideJapan() const {
    const std::optional<GeoPoint> read = point();
    return read && !IsInJapanExtent(read->lat, read->lon);
}

PointReading ReadPointFromText(const QString& text, const QString& gooMapDomain) {
    PointReading result;
    const std::optional<Recognition> found = RecognisePastedLine(text, gooMapDomain);
    if (found) {
        result.kind = found->kind;
        result.shape = found->shape;
        result.description = found->description;
        if (found->kind == RecognitionKind::Point) {
            result.lat = foundValue(found->point.lat);
            result.lon = foundValue(found->point.lon);
            result.source = found->source;
            result.placeName = found->name;
        } else if (found->kind == RecognitionKind::SeveralPoints) {
            result.points = found->points;
            result.source = found->source;
        }
    }
    if (!found) {
        // The classic reading's half-found pair: a value it found is kept,
        // as the callers of the single values have always had it.
        const GeoPoint half = ReadClassicCoordinates(text, gooMapDomain);
        result.lat = foundValue(half.lat);
        result.lon = foundValue(half.lon);
    }
    result.shortLink = !result.found() && (result.kind == RecognitionKind::ShortLink ||
                                           (!found && ContainsShortLink(text)));
    if (result.shortLink)
        result.kind = RecognitionKind::ShortLink;
    return result;
}

QString NoPointFoundText() {
    return QStringLiteral("緯度経度が見つかりませんでした");
}

} // namespace pinwright
