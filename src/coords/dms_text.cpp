// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/dms_text.h"

#include "base/number_format.h"
#include "base/numeric_value.h"

#include <QStringList>
#include <cmath>

namespace pinwright {

DmsParts DegreeParts(double degrees) {
    // The parts are those of the magnitude, so that a sign stands for the
    // whole value: -0.5 is minus 0 degrees 30 minutes.
    const double magnitude = std::fabs(degrees);
    double d = std::floor(magnitude);
    double m = std::floor((magnitude - d) * 60);
    double s = (magnitude - d - m / 60) * 3600;
    s = std::floor(s * 10 + 0.5) / 10;
    // Seconds just below a full minute round up to 60.0: a whole minute.
    if (s >= 60) {
        s = 0;
        m += 1;
    }
    if (m >= 60) {
        m -= 60;
        d += 1;
    }
    return {degrees < 0 && (d > 0 || m > 0 || s > 0), d, m, s};
}

QString DegToDmsText(double degrees, const QString& separator) {
    if (!std::isfinite(degrees))
        return QString();
    const auto [negative, d, m, s] = DegreeParts(degrees);
    // One text, appended to in place: no piece is a string of its own.
    const bool plain = separator == u"/" || separator == u",";
    QString text;
    text.reserve(24);
    if (negative)
        text += u'-';
    AppendFixed(text, d, 0);
    text += plain ? separator.front() : QChar(u'\u00B0');
    AppendFixed(text, m, 0);
    text += plain ? separator.front() : QChar(u'\'');
    AppendFixed(text, s, 1);
    if (!plain)
        text += u'"';
    return text;
}

namespace {

// The text with a dotted "35.40.52.4" turned into "35/40/52.4", and the
// separator of its fields (none for a single number).
QString DegreeFieldsText(const QString& text, QChar& separator) {
    QString work = text;
    if (work.count(u'.') >= 2) {
        work.replace(u'.', u'/');
        work[work.lastIndexOf(u'/')] = u'.';
    }
    separator = QChar();
    for (QChar candidate : {u'/', u' ', u'-', u':'}) {
        if (work.contains(candidate)) {
            separator = candidate;
            break;
        }
    }
    return work;
}

std::optional<double> DegreesOfFields(const QString& work, QChar separator) {
    const QStringList fields = work.split(separator);
    if (fields.size() != 3)
        return std::nullopt;
    double value[3];
    for (int i = 0; i < 3; ++i) {
        if (fields[i].isEmpty())
            return std::nullopt;
        const auto number = WholeNumberValue(fields[i]);
        if (!number)
            return std::nullopt;
        value[i] = *number;
    }
    // A sign before the degrees belongs to the whole value: -35/36/0 is
    // -(35 + 36/60).
    const double total = std::fabs(value[0]) + value[1] / 60 + value[2] / 3600;
    return fields[0].trimmed().startsWith(u'-') ? -total : total;
}

} // namespace

double ParseDegreeText(const QString& text) {
    QChar separator;
    const QString work = DegreeFieldsText(text, separator);
    if (separator.isNull())
        return NumericValue(work);
    return DegreesOfFields(work, separator).value_or(0.0);
}

std::optional<double> DegreeValueOfText(const QString& text) {
    QChar separator;
    const QString work = DegreeFieldsText(text, separator);
    if (separator.isNull())
        return WholeNumberValue(work);
    return DegreesOfFields(work, separator);
}

} // namespace pinwright
