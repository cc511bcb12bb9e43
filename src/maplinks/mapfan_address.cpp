// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

// MapFan (mapfan.com). Since the site's renewal its map pages are
// "/map?c=lat,lon,zoom&…" in WGS 84 (the address bar of the map page).
std::optional<Recognition> RecogniseMapfanAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("mapfan.com")))
        return std::nullopt;
    static const QRegularExpression page(QStringLiteral("/map(?:/[^?#\\s]*)?\\?"));
    if (!page.match(text).hasMatch())
        return std::nullopt;
    const auto point = PairParameter(text, QStringLiteral("c"));
    if (!point)
        return std::nullopt;
    return PointRecognised(*point, "MapFan map?c=", QStringLiteral("MapFanのアドレス"),
                           QStringLiteral("MapFan の地図の中心"));
}

} // namespace pinwright
