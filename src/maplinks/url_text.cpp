// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/url_text.h"

#include "coords/dms_text.h"

#include <QRegularExpression>
#include <QUrl>

namespace pinwright {

QString PercentDecoded(const QString& text) {
    QString decoded = text;
    for (int pass = 0; pass < 2 && decoded.contains(u'%'); ++pass)
        decoded = QUrl::fromPercentEncoding(decoded.toUtf8());
    return decoded;
}

bool NamesDomain(const QString& text, const QString& domain) {
    const auto isStart = [](QChar c) { return c == u'/' || c == u'.' || c == u'@' || c.isSpace(); };
    const auto isEnd = [](QChar c) {
        return c == u'/' || c == u'?' || c == u'#' || c == u':' || c.isSpace();
    };
    for (qsizetype at = text.indexOf(domain, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(domain, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + domain.size();
        if ((at == 0 || isStart(text.at(at - 1))) && (end == text.size() || isEnd(text.at(end))))
            return true;
    }
    return false;
}

std::optional<QString> QueryValue(const QString& text, const QString& key) {
    const QString name = key + u'=';
    const auto isStart = [](QChar c) { return c == u'?' || c == u'&' || c == u'#' || c == u';'; };
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        if (at > 0 && !isStart(text.at(at - 1)))
            continue;
        const qsizetype start = at + name.size();
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'&' && text.at(end) != u'#' &&
               !text.at(end).isSpace())
            ++end;
        return text.mid(start, end - start);
    }
    return std::nullopt;
}

std::optional<double> CoordinateNumber(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^[-+]?\\d+(?:\\.\\d+)?$"));
    static const QRegularExpression dotted(QStringLiteral("^\\d+\\.\\d+\\.\\d+(?:\\.\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (decimal.match(trimmed).hasMatch())
        return trimmed.toDouble();
    if (dotted.match(trimmed).hasMatch()) {
        const double degrees = ParseDegreeText(trimmed);
        if (degrees != 0)
            return degrees;
    }
    return std::nullopt;
}

std::optional<GeoPoint> LatLonPair(const QString& text) {
    static const QRegularExpression pair(QStringLiteral(
        "^\\s*([-+]?\\d+(?:\\.\\d+)?)\\s*,[\\s+]*([-+]?\\d+(?:\\.\\d+)?)(?![\\d.])"));
    const QRegularExpressionMatch match = pair.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const GeoPoint point{match.captured(1).toDouble(), match.captured(2).toDouble()};
    if (!IsOnEarth(point))
        return std::nullopt;
    return point;
}

bool IsOnEarth(const GeoPoint& point) {
    return point.lat >= -90 && point.lat <= 90 && point.lon >= -180 && point.lon <= 180 &&
           !(point.lat == 0 && point.lon == 0);
}

std::optional<GeoPoint> PairParameter(const QString& text, const QString& key) {
    const std::optional<QString> value = QueryValue(text, key);
    if (!value)
        return std::nullopt;
    return LatLonPair(*value);
}

std::optional<GeoPoint> CapturedPair(const QString& text, const QRegularExpression& pattern,
                                     bool lonFirst) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double first = match.captured(1).toDouble();
    const double second = match.captured(2).toDouble();
    const GeoPoint point = lonFirst ? GeoPoint{second, first} : GeoPoint{first, second};
    if (!IsOnEarth(point))
        return std::nullopt;
    return point;
}

QString BracketLabel(const QString& text) {
    static const QRegularExpression label(
        QStringLiteral("[-+]?\\d+(?:\\.\\d+)?\\s*,[\\s+]*[-+]?\\d+(?:\\.\\d+)?\\s*\\(([^()]*)\\)"));
    const QRegularExpressionMatch match = label.match(text);
    if (!match.hasMatch())
        return {};
    QString name = match.captured(1);
    name.replace(u'+', u' ');
    return name.trimmed();
}

std::optional<GeoPoint> LatLonParameters(const QString& text, const QString& latKey,
                                         const QString& lonKey) {
    const std::optional<QString> lat = QueryValue(text, latKey);
    const std::optional<QString> lon = QueryValue(text, lonKey);
    if (!lat || !lon)
        return std::nullopt;
    const std::optional<double> latValue = CoordinateNumber(*lat);
    const std::optional<double> lonValue = CoordinateNumber(*lon);
    if (!latValue || !lonValue)
        return std::nullopt;
    return GeoPoint{*latValue, *lonValue};
}

} // namespace pinwright
