// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/geo_uri.h"

#include "maplinks/url_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace pinwright {

namespace {

// Reads a "geo:" address into a point with an optional label, or into a failure whose text quotes
// the address and the reason. ReadGeoUriPin does the parsing: it decodes the text, cuts off the
// query, checks the parameters and the path, and lets a usable q= pin replace the path's point.
// ReadGeoUri is the same reading reduced to the point.
const QString kScheme = QStringLiteral("geo:");

Result<GeoUriPin> Refused(const QString& uri, const QString& reason) {
    // Both texts go into one arg call: with chained calls, a "%2C" in the address would be taken
    // for the place marker %2.
    return Result<GeoUriPin>::failure(
        QStringLiteral("geo: アドレスを読み取れません: %1\r\n%2").arg(uri, reason));
}

bool inRange(const GeoPoint& point) {
    return point.lat >= -90 && point.lat <= 90 && point.lon >= -180 && point.lon <= 180;
}

} // namespace

bool IsGeoUri(const QString& text) {
    return text.startsWith(kScheme, Qt::CaseInsensitive);
}

Result<GeoPoint> ReadGeoUri(const QString& text) {
    const Result<GeoUriPin> pin = ReadGeoUriPin(text);
    if (!pin.ok())
        return Result<GeoPoint>::failure(pin.errorText());
    return pin->point;
}

Result<GeoUriPin> ReadGeoUriPin(const QString& text) {
    if (!IsGeoUri(text))
        return Refused(text, QStringLiteral("geo: で始まっていません。"));
    // Decoding comes before the splitting, so "35.68%2C139.76" works like a plain comma.
    QString rest = QUrl::fromPercentEncoding(text.mid(kScheme.size()).toUtf8());
    // The query goes first, so that a ';' in a pin's label is not taken for a parameter.
    const qsizetype query = rest.indexOf(u'?'); // "?z=17", "?q=..."
    QString queryText;
    if (query >= 0) {
        queryText = rest.mid(query);
        rest.truncate(query);
    }
    const QStringList parts = rest.split(u';');

    // Part 0 is the path. Parameters other than crs are passed over.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString name = parts[i].section(u'=', 0, 0).trimmed();
        const QString value = parts[i].section(u'=', 1).trimmed();
        if (name.compare(QLatin1String("crs"), Qt::CaseInsensitive) == 0 &&
            value.compare(QLatin1String("wgs84"), Qt::CaseInsensitive) != 0)
            return Refused(
                text, QStringLiteral("座標系 %1 には対応していません (WGS84 のみ)。").arg(value));
    }

    // Numbers as RFC 5870 writes them: an optional minus, digits, optional decimals.
    static const QRegularExpression coordinates(QStringLiteral(
        R"(^\s*(-?\d+(?:\.\d+)?)\s*,\s*(-?\d+(?:\.\d+)?)\s*(?:,\s*-?\d+(?:\.\d+)?\s*)?$)"));
    // split gives at least one part, so first() is valid even for a bare "geo:", which fails the
    // match. An altitude is matched but dropped.
    const QRegularExpressionMatch match = coordinates.match(parts.first());
    if (!match.hasMatch())
        return Refused(text, QStringLiteral("緯度,経度 の形になっていません。"));
    const GeoPoint point{match.captured(1).toDouble(), match.captured(2).toDouble()};
    if (!inRange(point))
        return Refused(text,
                       QStringLiteral("緯度は ±90 度、経度は ±180 度の範囲で指定してください。"));
    GeoUriPin pin{point, {}, false};
    if (const std::optional<QString> q = QueryValue(queryText, QStringLiteral("q"))) {
        QString value = *q;
        value.replace(u'+', u' ');
        // A q= that is no pair, such as a place name, leaves the path's point standing.
        if (const std::optional<GeoPoint> queried = LatLonPair(value); queried && inRange(*queried))
            pin = GeoUriPin{*queried, BracketLabel(value), true};
    }
    return pin;
}

} // namespace pinwright
