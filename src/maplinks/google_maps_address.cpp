// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/place_name.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace pinwright {

namespace {

#define PW_NUMBER "([-+]?\\d+(?:\\.\\d+)?)"

const QString kSource = QStringLiteral("Googleマップのアドレス");

std::optional<Recognition> found(const std::optional<GeoPoint>& point, const char* shape,
                                 const char16_t* description, const QString& name = {}) {
    if (!point)
        return std::nullopt;
    return PointRecognised(*point, shape, kSource, QString::fromUtf16(description), name);
}

Recognition noDestination(const char* shape) {
    return NoPointRecognised(shape, kSource,
                             QStringLiteral("Google マップの経路: 目的地に緯度経度がありません"));
}

// The stops of a "/maps/dir/<stop>/<stop>/@centre/data=…" path, in order.
QStringList directionStops(const QString& text) {
    const qsizetype at = text.indexOf(QStringLiteral("/maps/dir/"));
    QString path = text.mid(at + 10);
    const qsizetype end = path.indexOf(QRegularExpression(QStringLiteral("[?#\\s]")));
    if (end >= 0)
        path.truncate(end);
    QStringList stops;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part.startsWith(u'@') || part.startsWith(QStringLiteral("data=")))
            break;
        stops << PercentDecoded(part);
    }
    return stops;
}

// A directions page: the last stop is the destination. A stop written as a
// pair is its own point; a named stop's point is in "data=" as
// "!1d<lon>!2d<lat>", one for each named stop in order.
std::optional<Recognition> directionsPath(const QString& text) {
    const QStringList stops = directionStops(text);
    if (stops.isEmpty())
        return noDestination("Google Maps /dir/ without stops");
    const QString& last = stops.last();
    if (const std::optional<GeoPoint> pair = LatLonPair(QString(last).replace(u'+', u' ')))
        return found(pair, "Google Maps /dir/ destination pair", u"Google マップの経路: 目的地");
    static const QRegularExpression waypoint(QStringLiteral("!1d" PW_NUMBER "!2d" PW_NUMBER));
    std::optional<GeoPoint> lastWaypoint;
    for (auto it = waypoint.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        lastWaypoint = GeoPoint{match.captured(2).toDouble(), match.captured(1).toDouble()};
    }
    if (!lastWaypoint || !IsOnEarth(*lastWaypoint))
        return noDestination("Google Maps /dir/ named destination without data");
    return found(lastWaypoint, "Google Maps /dir/ destination !1d!2d",
                 u"Google マップの経路: 目的地", NameFromAddressPart(last));
}

// "daddr=" of the older maps.google.* directions: stops joined by "+to:".
std::optional<GeoPoint> destinationAddress(const QString& text) {
    const std::optional<QString> value = QueryValue(text, QStringLiteral("daddr"));
    if (!value)
        return std::nullopt;
    const qsizetype lastStop = value->lastIndexOf(QStringLiteral("to:"));
    return LatLonPair(lastStop >= 0 ? value->mid(lastStop + 3) : *value);
}

} // namespace

// Google Maps. The documented addresses are those of Google's "Maps URLs"
// guide (developers.google.com/maps/documentation/urls): with "api=1",
// "search/?query=lat,lng", "dir/?destination=lat,lng" and
// "@?map_action=map&center=lat,lng"; "@lat,lng,zoomz" for the map view;
// "q=", "ll=" and "daddr=" are the older maps.google.* parameters, where
// "q=lat,lng(label)" names the point. A place page's address bar shows the
// map centre after "@" and, inside "data=", the place's own pin as
// "!3d<lat>!4d<lng>" (observed on place pages, not documented); the pin is
// the point the user looked at, so it wins over the centre. A directions
// page ("/maps/dir/…") means its destination, never the centre.
std::optional<Recognition> RecogniseGoogleMapsAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    static const QRegularExpression site(
        QStringLiteral(
            "(?:^|[/.\\s])(?:google\\.[a-z]{2,3}(?:\\.[a-z]{2})?/maps|maps\\.google\\.)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!site.match(text).hasMatch())
        return std::nullopt;
    const bool api = QueryValue(text, QStringLiteral("api")) == QStringLiteral("1");
    if (text.contains(QStringLiteral("/maps/dir/"))) {
        if (api || QueryValue(text, QStringLiteral("destination"))) {
            if (const auto point = PairParameter(text, QStringLiteral("destination")))
                return found(point,
                             "Google Maps dir/?api=1&destination=", u"Google マップの経路: 目的地");
            return noDestination("Google Maps dir/?api=1 named destination");
        }
        return directionsPath(pasted.text.contains(QStringLiteral("/maps/dir/")) ? pasted.text
                                                                                 : text);
    }
    if (QueryValue(text, QStringLiteral("daddr"))) {
        if (const auto point = destinationAddress(text))
            return found(point, "Google Maps daddr=", u"Google マップの経路: 目的地");
        return noDestination("Google Maps daddr= named destination");
    }
    static const QRegularExpression pin(QStringLiteral("!3d" PW_NUMBER "!4d" PW_NUMBER));
    const QString placeName = GoogleMapsPlaceName(pasted.text);
    if (const auto point = CapturedPair(text, pin))
        return found(point, "Google Maps !3d!4d", u"Google マップの地点", placeName);
    if (const auto point = PairParameter(text, QStringLiteral("center")))
        return found(point, "Google Maps map_action=map&center=", u"Google マップの地図の中心");
    if (const auto point = PairParameter(text, QStringLiteral("q")))
        return found(point, "Google Maps q=", u"Google マップの検索: 緯度経度",
                     BracketLabel(QueryValue(text, QStringLiteral("q")).value_or(QString())));
    if (const auto point = PairParameter(text, QStringLiteral("query")))
        return found(point, "Google Maps query=", u"Google マップの検索: 緯度経度");
    if (const auto point = PairParameter(text, QStringLiteral("ll"))) {
        const QString label =
            NameFromAddressPart(QueryValue(pasted.text, QStringLiteral("q")).value_or(QString()));
        return found(point, "Google Maps ll=", u"Google マップの地点", label);
    }
    static const QRegularExpression place(
        QStringLiteral("/maps/(?:place|search)/" PW_NUMBER ",[\\s+]*" PW_NUMBER "(?![\\d.])"));
    if (const auto point = CapturedPair(text, place))
        return found(point, "Google Maps /place/", u"Google マップの地点");
    static const QRegularExpression centre(
        QStringLiteral("/@" PW_NUMBER "," PW_NUMBER "(?:,[\\d.]+[zma])?"));
    if (const auto point = CapturedPair(text, centre))
        return found(point, "Google Maps @", u"Google マップの地図の中心", placeName);
    return std::nullopt;
}

#undef PW_NUMBER

} // namespace pinwright
