// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/coordinate_text.h"

#include "base/numeric_value.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

bool IsNegativeHemisphere(QStringView mark) {
    return mark == u"S" || mark == u"W" || mark == u"s" || mark == u"w" || mark == u"南緯" ||
           mark == u"西経";
}

std::optional<double> Combine(bool negative, double degrees, double minutes, double seconds) {
    if (minutes >= 60 || seconds >= 60)
        return std::nullopt;
    const double value = degrees + minutes / 60 + seconds / 3600;
    return negative ? -value : value;
}

} // namespace

std::optional<double> ReadCoordinateText(const QString& cell) {
    // NFKC turns full-width digits and letters into ASCII ones and the double
    // prime into two primes.
    const QString text = cell.normalized(QString::NormalizationForm_KC).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (auto value = WholeNumberValue(text))
        return value;

    static const QRegularExpression slashes(
        QStringLiteral("^([-+]?)([0-9]+)/([0-9]+)/([0-9]+(?:\\.[0-9]+)?)$"));
    if (const auto match = slashes.match(text); match.hasMatch())
        return Combine(match.captured(1) == u"-", match.captured(2).toDouble(),
                       match.captured(3).toDouble(), match.captured(4).toDouble());

    static const QRegularExpression marked(QStringLiteral(
        "^(北緯|南緯|東経|西経|[NSEWnsew])?\\s*([-+]?)([0-9]+(?:\\.[0-9]+)?)\\s*(°|º|度)?\\s*"
        "(?:([0-9]+(?:\\.[0-9]+)?)\\s*(?:'|′|’|分)\\s*)?"
        "(?:([0-9]+(?:\\.[0-9]+)?)\\s*(?:\"|″|”|''|′′|秒)\\s*)?"
        "([NSEWnsew])?$"));
    const auto match = marked.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool hasPrefix = match.capturedLength(1) > 0;
    const bool hasSuffix = match.capturedLength(7) > 0;
    const bool hasDegreeMark = match.capturedLength(4) > 0;
    const bool hasMinutesOrSeconds = match.capturedLength(5) > 0 || match.capturedLength(6) > 0;
    if (hasPrefix && hasSuffix)
        return std::nullopt;
    if (!hasDegreeMark && (hasMinutesOrSeconds || (!hasPrefix && !hasSuffix)))
        return std::nullopt;
    const bool negative = match.captured(2) == u"-" || IsNegativeHemisphere(match.captured(1)) ||
                          IsNegativeHemisphere(match.captured(7));
    return Combine(negative, match.captured(3).toDouble(), match.captured(5).toDouble(),
                   match.captured(6).toDouble());
}

} // namespace pinwright
