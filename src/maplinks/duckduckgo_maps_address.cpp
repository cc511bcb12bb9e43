// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

namespace pinwright {

// DuckDuckGo's maps: a search "duckduckgo.com/?q=lat%2Clon&iaxm=maps" (the
// address its map pages show) whose query is a pair.
std::optional<Recognition> RecogniseDuckDuckGoMapsAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("duckduckgo.com")))
        return std::nullopt;
    QString query = QueryValue(text, QStringLiteral("q")).value_or(QString());
    query.replace(u'+', u' ');
    const auto point = LatLonPair(query);
    if (!point)
        return std::nullopt;
    return PointRecognised(*point, "DuckDuckGo q=", QStringLiteral("DuckDuckGoの地図のアドレス"),
                           QStringLiteral("DuckDuckGo の地図の検索: 緯度経度"));
}

} // namespace pinwright
