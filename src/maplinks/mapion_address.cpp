// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_datum.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

// mapion (mapion.co.jp). Its map pages today are "/m2/lat,lon,zoom" in
// WGS 84 (the address bar of every map page); the older "/m/lat_lon_zoom/"
// pages used the Tokyo datum, as mapion's old link guide stated.
std::optional<Recognition> RecogniseMapionAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("mapion.co.jp")))
        return std::nullopt;
    const QString source = QStringLiteral("マピオンのアドレス");
    const QString description = QStringLiteral("マピオンの地図の中心");
    static const QRegularExpression current(
        QStringLiteral("/m2/(\\d+(?:\\.\\d+)?),(\\d+(?:\\.\\d+)?)"));
    static const QRegularExpression older(
        QStringLiteral("/m/(\\d+(?:\\.\\d+)?)_(\\d+(?:\\.\\d+)?)(?:_|/|$)"));
    if (const auto point = CapturedPair(text, current))
        return PointRecognised(*point, "mapion /m2/", source, description);
    if (const auto point = CapturedPair(text, older))
        return PointRecognised(FromTokyoDatum(*point), "mapion /m/ (日本測地系)", source,
                               description);
    return std::nullopt;
}

} // namespace pinwright
