// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/numeric_value.h"

#include <charconv>
#include <cmath>
#include <string>

namespace pinwright {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

struct LeadingNumber {
    qsizetype end = 0;      // index just past the number
    bool hasDigits = false; // false: no number at all
    double value = 0.0;
};

// Reads sign, digits, "." and digits starting at index begin.
LeadingNumber ReadNumber(const QString& text, qsizetype begin) {
    LeadingNumber number;
    qsizetype i = begin;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string digits;
    while (i < text.size() && IsDigit(text[i]))
        digits += char(text[i++].unicode());
    std::string fraction;
    if (i < text.size() && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < text.size() && IsDigit(text[j]))
            fraction += char(text[j++].unicode());
        if (!digits.empty() || !fraction.empty())
            i = j;
    }
    if (digits.empty() && fraction.empty())
        return number;
    std::string ascii = (digits.empty() ? std::string("0") : digits) + "." + fraction + "0";
    double value = 0.0;
    auto [ptr, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    (void)ptr;
    number.end = i;
    number.hasDigits = true;
    if (error == std::errc() && std::isfinite(value))
        number.value = negative ? -value : value;
    return number;
}

qsizetype SkipBlanks(const QString& text, qsizetype i) {
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

} // namespace

double NumericValue(const QString& text) {
    return ReadNumber(text, SkipBlanks(text, 0)).value;
}

std::optional<double> WholeNumberValue(const QString& text) {
    const LeadingNumber number = ReadNumber(text, SkipBlanks(text, 0));
    if (!number.hasDigits || SkipBlanks(text, number.end) != text.size())
        return std::nullopt;
    return number.value;
}

} // namespace pinwright
