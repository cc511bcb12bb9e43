// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/typed_degrees.h"

#include <QRegularExpression>
#include <cmath>

namespace pinwright {

namespace {

constexpr double kMinutesPerDegree = 60;
constexpr double kSecondsPerDegree = 3600;

// The text with full-width digits, signs and marks as ASCII and the other
// ways of writing the minute and second marks as ' and ".
QString PlainCoordinateText(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'\uFF01' && u <= u'\uFF5E')
            plain += QChar(static_cast<char16_t>(u - 0xFEE0)); // full-width ASCII
        else if (u == u'\u3000')
            plain += u' ';
        else if (u == u'\u2212' || u == u'\u2010' || u == u'\u2015')
            plain += u'-';
        else if (u == u'\u2032' || u == u'\u2019')
            plain += u'\'';
        else if (u == u'\u2033' || u == u'\u201D')
            plain += u'"';
        else if (u == u'\u00BA' || u == u'\u02DA')
            plain += u'\u00B0';
        else
            plain += c;
    }
    return plain.trimmed();
}

const QString kNumber = QStringLiteral(R"((\d+(?:\.\d*)?|\.\d+))");

const QRegularExpression& DecimalForm() {
    static const QRegularExpression form(QStringLiteral(R"(^([+-]?)%1$)").arg(kNumber));
    return form;
}

// Degrees, minutes and seconds between one separator used twice.
const QRegularExpression& SeparatedForm() {
    static const QRegularExpression form(
        QStringLiteral(R"(^([+-]?)\s*(\d+)\s*([/: ])\s*(\d+)\s*\3\s*%1$)").arg(kNumber));
    return form;
}

// 35.40.52.4: degrees, minutes and seconds written with dots.
const QRegularExpression& DottedForm() {
    static const QRegularExpression form(
        QStringLiteral(R"(^([+-]?)(\d+)\.(\d+)\.(\d+(?:\.\d+)?)$)"));
    return form;
}

// Degrees with their mark, then optionally minutes and seconds with theirs;
// the last number's mark may be left out.
const QRegularExpression& MarkedForm() {
    static const QRegularExpression form(
        QStringLiteral(
            R"(^([+-]?)\s*%1\s*(?:°|度)\s*(?:%1\s*(?:'|分)?\s*(?:%1\s*(?:"|''|秒)?)?)?$)")
            .arg(kNumber));
    return form;
}

std::optional<double> Compose(const QString& sign, const QString& degrees, const QString& minutes,
                              const QString& seconds) {
    const double d = degrees.toDouble();
    const double m = minutes.isEmpty() ? 0 : minutes.toDouble();
    const double s = seconds.isEmpty() ? 0 : seconds.toDouble();
    if (m >= kMinutesPerDegree || s >= kMinutesPerDegree)
        return std::nullopt;
    // Minutes or seconds after a fractional degree, or seconds after
    // fractional minutes, say the same thing twice.
    if ((!minutes.isEmpty() && std::floor(d) != d) || (!seconds.isEmpty() && std::floor(m) != m))
        return std::nullopt;
    const double value = d + m / kMinutesPerDegree + s / kSecondsPerDegree;
    if (!std::isfinite(value))
        return std::nullopt;
    return sign == u"-" ? -value : value;
}

} // namespace

std::optional<double> ReadTypedDegrees(const QString& text) {
    const QString plain = PlainCoordinateText(text);
    if (plain.isEmpty())
        return std::nullopt;
    if (const auto match = DecimalForm().match(plain); match.hasMatch())
        return Compose(match.captured(1), match.captured(2), QString(), QString());
    if (const auto match = SeparatedForm().match(plain); match.hasMatch())
        return Compose(match.captured(1), match.captured(2), match.captured(4), match.captured(5));
    if (const auto match = DottedForm().match(plain); match.hasMatch())
        return Compose(match.captured(1), match.captured(2), match.captured(3), match.captured(4));
    if (const auto match = MarkedForm().match(plain); match.hasMatch())
        return Compose(match.captured(1), match.captured(2), match.captured(3), match.captured(4));
    return std::nullopt;
}

} // namespace pinwright
