// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

namespace pinwright {

// いつもNAVI (its-mo.com): map pages "/maps/?lat=…&lon=…" in WGS 84 (the
// address bar of the map page).
std::optional<Recognition> RecogniseItsmoAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("its-mo.com")) || !text.contains(QStringLiteral("/maps")))
        return std::nullopt;
    const auto point = LatLonParameters(text, QStringLiteral("lat"), QStringLiteral("lon"));
    if (!point)
        return std::nullopt;
    return PointRecognised(*point,
                           "いつもNAVI /maps/?lat=&lon=", QStringLiteral("いつもNAVIのアドレス"),
                           QStringLiteral("いつもNAVI の地図の中心"));
}

} // namespace pinwright
