// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_datum.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

// Yahoo! JAPAN 地図 (map.yahoo.co.jp). Today's place and map pages carry
// "lat=" and "lon=" in WGS 84 (as their address bar shows, e.g.
// /place?lat=…&lon=…&zoom=…); its route pages ("/route/car?…") name the
// destination "toLat=" and "toLon=" beside the start's "fromLat=" and
// "fromLon=". The older "/pl?" pages took the Tokyo datum unless the
// address said "datum=wgs", as Yahoo!'s old guide to linking to its maps
// described; "datum=tky" marks Tokyo datum on any page.
std::optional<Recognition> RecogniseYahooJapanMapAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("map.yahoo.co.jp")))
        return std::nullopt;
    const QString source = QStringLiteral("Yahoo!地図のアドレス");
    static const QRegularExpression routePage(QStringLiteral("map\\.yahoo\\.co\\.jp/route"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (routePage.match(text).hasMatch()) {
        if (const auto point =
                LatLonParameters(text, QStringLiteral("toLat"), QStringLiteral("toLon")))
            return PointRecognised(*point, "Yahoo!地図 route toLat/toLon", source,
                                   QStringLiteral("Yahoo!地図の経路: 目的地"));
        return NoPointRecognised("Yahoo!地図 route without destination", source,
                                 QStringLiteral("Yahoo!地図の経路: 目的地に緯度経度がありません"));
    }
    const std::optional<GeoPoint> point =
        LatLonParameters(text, QStringLiteral("lat"), QStringLiteral("lon"));
    if (!point)
        return std::nullopt;
    static const QRegularExpression oldPage(QStringLiteral("map\\.yahoo\\.co\\.jp/pl(?:[?/#]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString datum = QueryValue(text, QStringLiteral("datum")).value_or(QString()).toLower();
    const QString description = QStringLiteral("Yahoo!地図の地点");
    if (oldPage.match(text).hasMatch()) {
        if (datum == QLatin1String("wgs"))
            return PointRecognised(*point, "Yahoo!地図 /pl? datum=wgs", source, description);
        return PointRecognised(FromTokyoDatum(*point), "Yahoo!地図 /pl? (日本測地系)", source,
                               description);
    }
    if (datum == QLatin1String("tky"))
        return PointRecognised(FromTokyoDatum(*point), "Yahoo!地図 datum=tky", source, description);
    return PointRecognised(*point, "Yahoo!地図 lat=&lon=", source, description);
}

} // namespace pinwright
