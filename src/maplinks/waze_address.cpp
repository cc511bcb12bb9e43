// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/geohash.h"
#include "maplinks/place_name.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

// Waze (waze.com). Its "Deep Links" guide (developers.google.com/waze/
// deeplinks) gives "ul?ll=lat,lon" for a place or a destination
// ("&navigate=yes"), with "q=" as the search that may name it; the Live Map
// writes directions as "live-map/directions?to=ll.lat,lon" (and "from=ll."
// for the start); a shared place is "ul/h<geohash>".
std::optional<Recognition> RecogniseWazeAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("waze.com")))
        return std::nullopt;
    const QString source = QStringLiteral("Wazeのアドレス");
    if (const std::optional<QString> to = QueryValue(text, QStringLiteral("to"))) {
        if (to->startsWith(QStringLiteral("ll.")))
            if (const auto point = LatLonPair(to->mid(3)))
                return PointRecognised(*point, "Waze directions to=ll.", source,
                                       QStringLiteral("Waze の経路: 目的地"));
        return NoPointRecognised("Waze directions named destination", source,
                                 QStringLiteral("Waze の経路: 目的地に緯度経度がありません"));
    }
    if (const auto point = PairParameter(text, QStringLiteral("ll"))) {
        const QString name =
            NameFromAddressPart(QueryValue(pasted.text, QStringLiteral("q")).value_or(QString()));
        return PointRecognised(*point, "Waze ul?ll=", source, QStringLiteral("Waze の地点"), name);
    }
    static const QRegularExpression hashed(QStringLiteral("/ul/h([0-9a-z]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = hashed.match(text); match.hasMatch())
        if (const auto point = DecodeGeohash(match.captured(1)))
            return PointRecognised(*point, "Waze ul/h geohash", source,
                                   QStringLiteral("Waze の共有リンク"));
    return std::nullopt;
}

} // namespace pinwright
