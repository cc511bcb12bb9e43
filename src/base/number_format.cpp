#include "base/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pinwright {
namespace {

constexpr int kSignificantDigits = 15;

// The decimal digits of |value| rounded to 15 significant digits, and the
// power of ten of the first digit: 0.0000005 gives "500000000000000", -7.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits SignificantDigits(double magnitude) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    (void)error;
    const std::string text(buffer, end); // d.ddddddddddddddde±xx
    const auto e = text.find('e');
    DecimalDigits result;
    result.digits = text.substr(0, 1) + text.substr(2, e - 2);
    result.exponent = std::atoi(text.c_str() + e + 1);
    return result;
}

// Adds one to a string of decimal digits; may grow it by one digit.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

QString FormatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return QString();
    if (decimals < 0)
        decimals = 0;
    const bool negative = std::signbit(value);
    std::string scaled; // all digits of the result, the last `decimals` of them after the point
    if (value != 0.0) {
        const DecimalDigits d = SignificantDigits(std::fabs(value));
        // Position of the rounding cut inside d.digits: digits before it are kept.
        const long long keep = static_cast<long long>(d.exponent) + 1 + decimals;
        if (keep >= static_cast<long long>(d.digits.size())) {
            scaled = d.digits + std::string(keep - d.digits.size(), '0');
        } else if (keep >= 0) {
            scaled = d.digits.substr(0, keep);
            if (d.digits[keep] >= '5')
                Increment(scaled);
        }
        // keep < 0: far below the last decimal, rounds to zero.
    }
    if (scaled.size() < static_cast<size_t>(decimals) + 1)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;
    // Appended piece by piece into one string: no temporary string is built
    // with `"." + ...`, whose inlined copy GCC 12 at -O3 takes for an
    // overlapping memcpy (a false -Wrestrict).
    const size_t integerDigits = scaled.size() - static_cast<size_t>(decimals);
    std::string text;
    text.reserve(scaled.size() + 2);
    if (negative && !zero)
        text.push_back('-');
    text.append(scaled, 0, integerDigits);
    if (decimals > 0) {
        text.push_back('.');
        text.append(scaled, integerDigits);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FormatZeroPadded(long long value, int width) {
    // Digits of |value| without overflow for the most negative value.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    QString digits = QString::number(magnitude);
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    return value < 0 ? u'-' + digits : digits;
}

QString FormatDateTime(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

} // namespace pinwright
