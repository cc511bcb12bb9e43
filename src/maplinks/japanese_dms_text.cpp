// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/japanese_dms_text.h"

#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

struct DmsValue {
    double degrees = 0;
    enum class Axis { Unknown, Latitude, Longitude } axis = Axis::Unknown;
};

// One value: optional word, degrees, minutes and seconds with their marks,
// optional hemisphere letter. After NFKC the double prime ″ is two primes.
const QRegularExpression& valuePattern() {
    static const QRegularExpression pattern(QStringLiteral(
        "(北緯|南緯|東経|西経)?\\s*(\\d+(?:\\.\\d+)?)\\s*(度|°)"
        "(?:\\s*(\\d+(?:\\.\\d+)?)\\s*(?:分|′)(?:\\s*(\\d+(?:\\.\\d+)?)\\s*(?:秒|′′))?)?"
        "(?:\\s*([NSEW])(?![A-Za-z]))?"));
    return pattern;
}

std::optional<DmsValue> valueOf(const QRegularExpressionMatch& match) {
    const QString word = match.captured(1);
    const QString letter = match.captured(6);
    const bool hasMinutes = match.capturedLength(4) > 0;
    // "°" needs its minutes, so that 35°40'52.4" stays with the marked form.
    if (match.captured(3) == QStringLiteral("°") && !hasMinutes)
        return std::nullopt;
    if (!hasMinutes && word.isEmpty())
        return std::nullopt;
    const double minutes = match.captured(4).toDouble();
    const double seconds = match.captured(5).toDouble();
    if (minutes >= 60 || seconds >= 60)
        return std::nullopt;
    DmsValue value;
    value.degrees = match.captured(2).toDouble() + minutes / 60 + seconds / 3600;
    const QString hemisphere = word.isEmpty() ? letter : word.left(1);
    if (hemisphere == QStringLiteral("北") || hemisphere == QStringLiteral("南") ||
        hemisphere == QStringLiteral("N") || hemisphere == QStringLiteral("S"))
        value.axis = DmsValue::Axis::Latitude;
    else if (!hemisphere.isEmpty())
        value.axis = DmsValue::Axis::Longitude;
    if (hemisphere == QStringLiteral("南") || hemisphere == QStringLiteral("西") ||
        hemisphere == QStringLiteral("S") || hemisphere == QStringLiteral("W"))
        value.degrees = -value.degrees;
    return value;
}

} // namespace

std::optional<GeoPoint> ReadJapaneseDmsText(const QString& text) {
    const QString normal = text.normalized(QString::NormalizationForm_KC);
    if (!normal.contains(QStringLiteral("度")) && !normal.contains(QChar(0x2032)))
        return std::nullopt;
    std::optional<double> lat;
    std::optional<double> lon;
    std::vector<double> unmarked;
    for (auto it = valuePattern().globalMatch(normal); it.hasNext();) {
        const std::optional<DmsValue> value = valueOf(it.next());
        if (!value)
            continue;
        if (value->axis == DmsValue::Axis::Latitude && !lat)
            lat = value->degrees;
        else if (value->axis == DmsValue::Axis::Longitude && !lon)
            lon = value->degrees;
        else if (value->axis == DmsValue::Axis::Unknown)
            unmarked.push_back(value->degrees);
    }
    for (const double degrees : unmarked) {
        if (degrees > 90 && !lon)
            lon = degrees;
        else if (!lat && degrees <= 90)
            lat = degrees;
        else if (!lon)
            lon = degrees;
    }
    if (!lat || !lon)
        return std::nullopt;
    const GeoPoint point{*lat, *lon};
    if (!IsOnEarth(point))
        return std::nullopt;
    return point;
}

} // namespace pinwright
