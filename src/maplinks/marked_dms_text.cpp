// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/marked_dms_text.h"

#include "coords/dms_text.h"
#include "maplinks/coordinate_ranges.h"

namespace pinwright {

namespace {

constexpr QChar kDegree(0x00B0);
constexpr QChar kQuote(u'"');
constexpr QChar kApostrophe(u'\'');

bool isDigitOrDot(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// Start of the number run that ends just before the degree sign at `degree`;
// the degree sign itself when no digit or dot stands before it.
qsizetype valueStart(const QString& text, qsizetype degree) {
    qsizetype start = degree;
    while (start > 0 && isDigitOrDot(text.at(start - 1)))
        --start;
    return start;
}

void takeValue(const QString& text, qsizetype start, qsizetype end, double& lat, double& lon) {
    QString value = text.mid(start, end - start);
    value.replace(kDegree, u'/');
    value.replace(kApostrophe, u'/');
    const double degrees = ParseDegreeText(value);
    if (IsLatitudeDegrees(degrees))
        lat = degrees;
    else if (IsLongitudeDegrees(degrees))
        lon = degrees;
}

} // namespace

QString WithPlainDmsMarks(const QString& text) {
    QString copy = text;
    copy.replace(QStringLiteral("%C2%B0"), QString(kDegree));
    copy.replace(QStringLiteral("%22"), QString(kQuote));
    copy.replace(QChar(0x2019), kApostrophe);
    return copy;
}

bool HasDmsMarks(const QString& text) {
    return text.contains(kDegree) && text.contains(kApostrophe) && text.contains(kQuote);
}

void ReadDmsPair(const QString& text, double& lat, double& lon) {
    const qsizetype first = text.indexOf(kDegree);
    if (first <= 0)
        return;
    // A first value without a closing quote has no end and is not read.
    const qsizetype firstEnd = text.indexOf(kQuote, first);
    if (firstEnd >= 0)
        takeValue(text, valueStart(text, first), firstEnd, lat, lon);

    const qsizetype second = text.indexOf(kDegree, first + 1);
    if (second < 0)
        return;
    qsizetype secondEnd = text.indexOf(kQuote, second);
    // Without a closing quote the value ends before the text's last
    // character, taken to be the closing mark or the hemisphere letter.
    if (secondEnd < 0)
        secondEnd = text.size() - 1;
    const qsizetype start = valueStart(text, second);
    if (secondEnd > start)
        takeValue(text, start, secondEnd, lat, lon);
}

} // namespace pinwright
