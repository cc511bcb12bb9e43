// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/arc_units.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

#define PW_NUMBER "(\\d+(?:\\.\\d+)?)"

// Milliseconds of arc; a value small enough to be degrees is taken so.
double degreesOf(const QString& number) {
    const double value = number.toDouble();
    return value > 360 ? MsecTextToDeg(number) : value;
}

// The first JSON object of the text with both "lat" and "lon".
std::optional<GeoPoint> jsonPoint(const QString& text) {
    static const QRegularExpression object(QStringLiteral("\\{[^{}]*\\}"));
    static const QRegularExpression lat(QStringLiteral("\"lat\"\\s*:\\s*\"?" PW_NUMBER));
    static const QRegularExpression lon(QStringLiteral("\"lon\"\\s*:\\s*\"?" PW_NUMBER));
    for (auto it = object.globalMatch(text); it.hasNext();) {
        const QString json = it.next().captured();
        const QRegularExpressionMatch latMatch = lat.match(json);
        const QRegularExpressionMatch lonMatch = lon.match(json);
        if (latMatch.hasMatch() && lonMatch.hasMatch())
            return GeoPoint{degreesOf(latMatch.captured(1)), degreesOf(lonMatch.captured(1))};
    }
    return std::nullopt;
}

std::optional<QString> jsonName(const QString& object) {
    static const QRegularExpression name(QStringLiteral("\"name\"\\s*:\\s*\"([^\"]*)\""));
    const QRegularExpressionMatch match = name.match(object);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace

// NAVITIME (navitime.co.jp). Route pages pass their stops as escaped JSON
// objects in "start=" and "goal=", {"lat":128452450,"lon":503161650,…},
// the values in milliseconds of arc on WGS 84 (as the addresses of the
// site's route pages show): the goal is the point. Spot pages pass one such
// object; the surroundings page is "aroundResult?lat=…&lon=…".
std::optional<Recognition> RecogniseNavitimeAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("navitime.co.jp")))
        return std::nullopt;
    const QString source = QStringLiteral("NAVITIMEのアドレス");
    if (const std::optional<QString> goal = QueryValue(text, QStringLiteral("goal"))) {
        if (const auto point = jsonPoint(*goal))
            return PointRecognised(*point, "NAVITIME routeResult goal=", source,
                                   QStringLiteral("NAVITIME の経路: 目的地"),
                                   jsonName(*goal).value_or(QString()));
        return NoPointRecognised("NAVITIME routeResult named goal", source,
                                 QStringLiteral("NAVITIME の経路: 目的地に緯度経度がありません"));
    }
    if (text.contains(QStringLiteral("aroundResult"))) {
        const std::optional<QString> lat = QueryValue(text, QStringLiteral("lat"));
        const std::optional<QString> lon = QueryValue(text, QStringLiteral("lon"));
        const auto number = [](const std::optional<QString>& value) {
            return value && CoordinateNumber(*value).has_value();
        };
        if (number(lat) && number(lon))
            return PointRecognised({degreesOf(*lat), degreesOf(*lon)},
                                   "NAVITIME aroundResult lat=&lon=", source,
                                   QStringLiteral("NAVITIME の周辺検索の地点"));
    }
    if (const auto point = jsonPoint(text))
        return PointRecognised(*point, "NAVITIME JSON lat/lon", source,
                               QStringLiteral("NAVITIME の地点"));
    return std::nullopt;
}

#undef PW_NUMBER

} // namespace pinwright
