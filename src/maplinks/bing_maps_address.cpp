// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

#define PW_NUMBER "([-+]?\\d+(?:\\.\\d+)?)"

// A name after the pair of "point.lat_lon_NAME" or "pos.lat_lon_NAME".
QString nameAfterPair(const QString& item) {
    QString name = item.section(u'_', 2);
    name.replace(u'+', u' ');
    return name.trimmed();
}

} // namespace

// Bing Maps. Its "Create a custom map URL" guide
// (learn.microsoft.com/en-us/bingmaps/articles/create-a-custom-map-url)
// gives the centre as "cp=lat~lon" (its example: bing.com/maps/default.aspx
// ?cp=47.677797~-122.122013), a pushpin as "sp=point.lat_lon_title" and a
// route as "rtp=pos.lat_lon_name~pos.lat_lon_name", stops joined by "~".
// A route means its last stop; a pin wins over the centre.
std::optional<Recognition> RecogniseBingMapsAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    static const QRegularExpression site(QStringLiteral("(?:^|[/.\\s])bing\\.com/maps"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (!site.match(text).hasMatch())
        return std::nullopt;
    const QString source = QStringLiteral("Bingマップのアドレス");
    static const QRegularExpression stop(
        QStringLiteral("^(?:pos|point)\\." PW_NUMBER "_" PW_NUMBER));
    // Values are taken from the text as pasted, so that an escaped blank in
    // a name does not end them, and decoded afterwards.
    const auto value = [&](const char* key) -> std::optional<QString> {
        const std::optional<QString> raw = QueryValue(pasted.text, QString::fromLatin1(key));
        if (!raw)
            return QueryValue(text, QString::fromLatin1(key));
        return PercentDecoded(*raw);
    };
    if (const std::optional<QString> route = value("rtp")) {
        const QString last = route->section(u'~', -1, -1, QString::SectionSkipEmpty);
        if (const auto point = CapturedPair(last, stop))
            return PointRecognised(*point, "Bing Maps rtp= destination", source,
                                   QStringLiteral("Bing マップの経路: 目的地"),
                                   nameAfterPair(last));
        return NoPointRecognised("Bing Maps rtp= named destination", source,
                                 QStringLiteral("Bing マップの経路: 目的地に緯度経度がありません"));
    }
    if (const std::optional<QString> pin = value("sp")) {
        const QString first = pin->section(u'~', 0, 0);
        if (const auto point = CapturedPair(first, stop))
            return PointRecognised(*point, "Bing Maps sp=point.", source,
                                   QStringLiteral("Bing マップのピン"), nameAfterPair(first));
    }
    static const QRegularExpression centre(QStringLiteral("(?:^|[?&])cp=" PW_NUMBER "~" PW_NUMBER));
    if (const auto point = CapturedPair(text, centre))
        return PointRecognised(*point, "Bing Maps cp=", source,
                               QStringLiteral("Bing マップの地図の中心"));
    return std::nullopt;
}

#undef PW_NUMBER

} // namespace pinwright
