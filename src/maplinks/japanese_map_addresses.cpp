#include "maplinks/japanese_map_addresses.h"

#include "coords/arc_units.h"
#include "coords/datum.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

#define PW_NUMBER "(\\d+(?:\\.\\d+)?)"

enum class Datum { Wgs84, Tokyo };

std::optional<SiteReading> reading(GeoPoint point, Datum datum, const char* shape) {
    if (!IsOnEarth(point))
        return std::nullopt;
    if (datum == Datum::Tokyo)
        TransformDatum(point.lat, point.lon, DatumId::Tokyo, DatumDirection::ToWgs84);
    return SiteReading{point, QString::fromUtf8(shape)};
}

} // namespace

// Yahoo! JAPAN 地図 (map.yahoo.co.jp). Today's place and map pages carry
// "lat=" and "lon=" in WGS 84 (as their address bar shows, e.g.
// /place?lat=…&lon=…&zoom=…). The older "/pl?" pages took the Tokyo datum
// unless the address said "datum=wgs", as Yahoo!'s old guide to linking to
// its maps described; "datum=tky" marks Tokyo datum on any page.
std::optional<SiteReading> ReadYahooJapanMapAddress(const QString& text) {
    if (!NamesDomain(text, QStringLiteral("map.yahoo.co.jp")))
        return std::nullopt;
    const std::optional<GeoPoint> point =
        LatLonParameters(text, QStringLiteral("lat"), QStringLiteral("lon"));
    if (!point)
        return std::nullopt;
    static const QRegularExpression oldPage(QStringLiteral("map\\.yahoo\\.co\\.jp/pl(?:[?/#]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString datum = QueryValue(text, QStringLiteral("datum")).value_or(QString()).toLower();
    if (oldPage.match(text).hasMatch())
        return datum == QLatin1String("wgs")
                   ? reading(*point, Datum::Wgs84, "Yahoo!地図 /pl? datum=wgs")
                   : reading(*point, Datum::Tokyo, "Yahoo!地図 /pl? (日本測地系)");
    if (datum == QLatin1String("tky"))
        return reading(*point, Datum::Tokyo, "Yahoo!地図 datum=tky");
    return reading(*point, Datum::Wgs84, "Yahoo!地図 lat=&lon=");
}

// mapion (mapion.co.jp). Its map pages today are "/m2/lat,lon,zoom" in
// WGS 84 (the address bar of every map page); the older "/m/lat_lon_zoom/"
// pages used the Tokyo datum, as mapion's old link guide stated.
std::optional<SiteReading> ReadMapionAddress(const QString& text) {
    if (!NamesDomain(text, QStringLiteral("mapion.co.jp")))
        return std::nullopt;
    static const QRegularExpression current(QStringLiteral("/m2/" PW_NUMBER "," PW_NUMBER));
    static const QRegularExpression older(
        QStringLiteral("/m/" PW_NUMBER "_" PW_NUMBER "(?:_|/|$)"));
    if (const QRegularExpressionMatch match = current.match(text); match.hasMatch())
        return reading({match.captured(1).toDouble(), match.captured(2).toDouble()}, Datum::Wgs84,
                       "mapion /m2/");
    if (const QRegularExpressionMatch match = older.match(text); match.hasMatch())
        return reading({match.captured(1).toDouble(), match.captured(2).toDouble()}, Datum::Tokyo,
                       "mapion /m/ (日本測地系)");
    return std::nullopt;
}

// MapFan (mapfan.com). Since the site's renewal its map pages are
// "/map?c=lat,lon,zoom&…" in WGS 84 (the address bar of the map page).
std::optional<SiteReading> ReadMapfanAddress(const QString& text) {
    if (!NamesDomain(text, QStringLiteral("mapfan.com")))
        return std::nullopt;
    static const QRegularExpression page(QStringLiteral("/map(?:/[^?#\\s]*)?\\?"));
    if (!page.match(text).hasMatch())
        return std::nullopt;
    const std::optional<QString> centre = QueryValue(text, QStringLiteral("c"));
    if (!centre)
        return std::nullopt;
    const std::optional<GeoPoint> point = LatLonPair(*centre);
    if (!point)
        return std::nullopt;
    return reading(*point, Datum::Wgs84, "MapFan map?c=");
}

// いつもNAVI (its-mo.com): map pages "/maps/?lat=…&lon=…" in WGS 84 (the
// address bar of the map page).
std::optional<SiteReading> ReadItsmoAddress(const QString& text) {
    if (!NamesDomain(text, QStringLiteral("its-mo.com")) || !text.contains(QStringLiteral("/maps")))
        return std::nullopt;
    const std::optional<GeoPoint> point =
        LatLonParameters(text, QStringLiteral("lat"), QStringLiteral("lon"));
    if (!point)
        return std::nullopt;
    return reading(*point, Datum::Wgs84, "いつもNAVI /maps/?lat=&lon=");
}

// NAVITIME (navitime.co.jp). Spot and route pages pass their points as
// escaped JSON objects, {"lat":128452450,"lon":503161650,…}, the values in
// milliseconds of arc on WGS 84 (as the addresses of the site's route and
// spot pages show). The first object with both keys is the point.
std::optional<SiteReading> ReadNavitimeAddress(const QString& text) {
    if (!NamesDomain(text, QStringLiteral("navitime.co.jp")))
        return std::nullopt;
    static const QRegularExpression object(QStringLiteral("\\{[^{}]*\\}"));
    static const QRegularExpression lat(QStringLiteral("\"lat\"\\s*:\\s*\"?" PW_NUMBER));
    static const QRegularExpression lon(QStringLiteral("\"lon\"\\s*:\\s*\"?" PW_NUMBER));
    for (auto it = object.globalMatch(text); it.hasNext();) {
        const QString json = it.next().captured();
        const QRegularExpressionMatch latMatch = lat.match(json);
        const QRegularExpressionMatch lonMatch = lon.match(json);
        if (!latMatch.hasMatch() || !lonMatch.hasMatch())
            continue;
        // Milliseconds of arc; a value small enough to be degrees is taken so.
        const auto degrees = [](const QString& number) {
            const double value = number.toDouble();
            return value > 360 ? MsecTextToDeg(number) : value;
        };
        return reading({degrees(latMatch.captured(1)), degrees(lonMatch.captured(1))}, Datum::Wgs84,
                       "NAVITIME JSON lat/lon");
    }
    return std::nullopt;
}

#undef PW_NUMBER

} // namespace pinwright
