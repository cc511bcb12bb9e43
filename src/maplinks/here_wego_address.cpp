// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

namespace pinwright {

namespace {

// A HERE place code, the part after "/p/s-": base64 (either alphabet) of
// fields "key=value" joined by ";", among them "lat=", "lon=" and the name
// "n=".
std::optional<Recognition> placeCode(const QString& code, const QString& source) {
    const QByteArray bytes = QByteArray::fromBase64(
        code.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray standard = QByteArray::fromBase64(code.toLatin1());
    const QString fields = QString::fromUtf8(bytes.isEmpty() ? standard : bytes);
    std::optional<double> lat;
    std::optional<double> lon;
    QString name;
    for (const QString& field : fields.split(u';')) {
        const QString key = field.section(u'=', 0, 0);
        const QString value = field.section(u'=', 1);
        bool ok = false;
        if (key == u"lat") {
            const double number = value.toDouble(&ok);
            if (ok)
                lat = number;
        } else if (key == u"lon") {
            const double number = value.toDouble(&ok);
            if (ok)
                lon = number;
        } else if (key == u"n") {
            name = value.trimmed();
        }
    }
    if (!lat || !lon)
        return NoPointRecognised("HERE WeGo /p/ without coordinates", source,
                                 QStringLiteral("HERE WeGo の場所: 緯度経度がありません"));
    return PointRecognised({*lat, *lon}, "HERE WeGo /p/s- place", source,
                           QStringLiteral("HERE WeGo の場所"), name);
}

} // namespace

// HERE WeGo (wego.here.com, share.here.com). The map view is
// "?map=lat,lon,zoom,style" (the address bar of the map page); a place
// shared from the site is "/p/s-<code>" whose base64 code holds the place's
// coordinates and name, read here without the network.
std::optional<Recognition> RecogniseHereWeGoAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("here.com")))
        return std::nullopt;
    const QString source = QStringLiteral("HERE WeGoのアドレス");
    static const QRegularExpression place(QStringLiteral("/p/s-([A-Za-z0-9_=+/-]+)"));
    if (const QRegularExpressionMatch match = place.match(pasted.text); match.hasMatch())
        return placeCode(match.captured(1), source);
    if (const auto point = PairParameter(text, QStringLiteral("map")))
        return PointRecognised(*point, "HERE WeGo ?map=", source,
                               QStringLiteral("HERE WeGo の地図の中心"));
    return std::nullopt;
}

} // namespace pinwright
