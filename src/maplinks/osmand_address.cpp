// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

// OsmAnd (osmand.net). Its shared links put a pin in "pin=lat,lon" and the
// map view in the fragment "#zoom/lat/lon" (osmand.net/map?pin=…#15/…/…);
// the older "go?lat=…&lon=…&z=…" links name the point itself. The pin wins
// over the view.
std::optional<Recognition> RecogniseOsmAndAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("osmand.net")))
        return std::nullopt;
    const QString source = QStringLiteral("OsmAndのアドレス");
    if (const auto pin = PairParameter(text, QStringLiteral("pin")))
        return PointRecognised(*pin, "OsmAnd pin=", source, QStringLiteral("OsmAnd のピン"));
    if (const auto point = LatLonParameters(text, QStringLiteral("lat"), QStringLiteral("lon")))
        return PointRecognised(*point, "OsmAnd go?lat=&lon=", source,
                               QStringLiteral("OsmAnd の地点"));
    static const QRegularExpression view(
        QStringLiteral("#\\d+(?:\\.\\d+)?/([-+]?\\d+(?:\\.\\d+)?)/([-+]?\\d+(?:\\.\\d+)?)"));
    if (const auto point = CapturedPair(text, view))
        return PointRecognised(*point, "OsmAnd #zoom/lat/lon", source,
                               QStringLiteral("OsmAnd の地図の中心"));
    return std::nullopt;
}

} // namespace pinwright
