// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

// GSI Maps (地理院地図, maps.gsi.go.jp): the map view is the fragment
// "#zoom/lat/lon/" followed by the layer settings, as the site's help on
// sharing the address shows; JGD2011, which agrees with WGS 84 to well
// under a metre.
std::optional<Recognition> RecogniseGsiMapsAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("maps.gsi.go.jp")))
        return std::nullopt;
    static const QRegularExpression view(QStringLiteral(
        "#\\d+(?:\\.\\d+)?/([-+]?\\d+(?:\\.\\d+)?)/([-+]?\\d+(?:\\.\\d+)?)(?:/|$|&|\\s)"));
    const auto point = CapturedPair(text, view);
    if (!point)
        return std::nullopt;
    return PointRecognised(*point, "地理院地図 #zoom/lat/lon",
                           QStringLiteral("地理院地図のアドレス"),
                           QStringLiteral("地理院地図の地図の中心"));
}

} // namespace pinwright
