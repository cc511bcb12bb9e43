// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/osm_short_code.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

const QString kSource = QStringLiteral("OpenStreetMapのアドレス");

std::optional<Recognition> found(const std::optional<GeoPoint>& point, const char* shape,
                                 const char16_t* description) {
    if (!point)
        return std::nullopt;
    return PointRecognised(*point, shape, kSource, QString::fromUtf16(description));
}

} // namespace

// OpenStreetMap. The site's permalinks (wiki.openstreetmap.org, "Browsing"
// and "Permalink") put the map view in the fragment "#map=zoom/lat/lon" and
// a marker in "mlat=" and "mlon="; the marker is the point. Its directions
// page writes the stops as "route=lat,lon;lat,lon": the last is the
// destination. The short links "osm.org/go/<code>" (wiki "Shortlink") carry
// the point in the code itself.
std::optional<Recognition> RecogniseOpenStreetMapAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("openstreetmap.org")) &&
        !NamesDomain(text, QStringLiteral("osm.org")))
        return std::nullopt;
    if (const std::optional<QString> route = QueryValue(text, QStringLiteral("route"))) {
        const QString destination = route->section(u';', -1);
        if (const auto point = LatLonPair(destination))
            return found(point, "OpenStreetMap directions route=", u"OpenStreetMap の経路: 目的地");
        return NoPointRecognised(
            "OpenStreetMap directions without destination", kSource,
            QStringLiteral("OpenStreetMap の経路: 目的地に緯度経度がありません"));
    }
    if (const auto marker = LatLonParameters(text, QStringLiteral("mlat"), QStringLiteral("mlon")))
        return found(marker, "OpenStreetMap mlat/mlon", u"OpenStreetMap のマーカー");
    static const QRegularExpression shortLink(
        QStringLiteral("(?:^|[/.\\s])(?:osm|openstreetmap)\\.org/go/([A-Za-z0-9_~@-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = shortLink.match(text); match.hasMatch())
        return found(DecodeOsmShortCode(match.captured(1)), "OpenStreetMap /go/ short code",
                     u"OpenStreetMap の短縮リンク");
    static const QRegularExpression view(
        QStringLiteral("#map=\\d+(?:\\.\\d+)?/([-+]?\\d+(?:\\.\\d+)?)/([-+]?\\d+(?:\\.\\d+)?)"));
    return found(CapturedPair(text, view), "OpenStreetMap #map=", u"OpenStreetMap の地図の中心");
}

} // namespace pinwright
