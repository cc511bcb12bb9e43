// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pinwright {
namespace {

constexpr int kSignificantDigits = 15;

// The number as the digits of its result: `integerDigits` of them before
// the point and `decimals` after it, with no heap memory. The digits are
// the 15 significant ones rounded at the cut, padded with zeros on both
// sides: 0.0000005 at six decimals is "0" "." "000001".
class FixedDigits {
public:
    FixedDigits(double value, int decimals) : decimals_(decimals < 0 ? 0 : decimals) {
        negative_ = std::signbit(value);
        if (value != 0.0)
            Round(std::fabs(value));
        // At least one integer digit: zeros before the rounded digits.
        const long long length = static_cast<long long>(roundedLength_) + zerosAfter_;
        if (length < decimals_ + 1LL)
            zerosBefore_ = decimals_ + 1LL - length;
        zero_ = std::all_of(rounded_, rounded_ + roundedLength_, [](char c) { return c == '0'; });
    }

    bool signed_() const { return negative_ && !zero_; }
    long long digitCount() const { return zerosBefore_ + roundedLength_ + zerosAfter_; }
    long long textLength() const {
        return (signed_() ? 1 : 0) + digitCount() + (decimals_ > 0 ? 1 : 0);
    }

    // Writes the text into `out`, which has room for textLength() units.
    template <typename Unit> void write(Unit* out) const {
        if (signed_())
            *out++ = Unit('-');
        const long long integerDigits = digitCount() - decimals_;
        for (long long i = 0, count = digitCount(); i < count; ++i) {
            if (i == integerDigits)
                *out++ = Unit('.');
            *out++ = Unit(digitAt(i));
        }
    }

private:
    // The digits of the magnitude rounded to 15 significant digits, then
    // rounded again, halves up, at the last decimal asked for.
    void Round(double magnitude) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                          std::chars_format::scientific, kSignificantDigits - 1);
        // d.ddddddddddddddde±xx
        char digits[kSignificantDigits];
        digits[0] = buffer[0];
        std::copy(buffer + 2, buffer + 1 + kSignificantDigits, digits + 1);
        const char* e = std::find(buffer, result.ptr, 'e');
        int exponent = 0;
        const char* at = e + 1;
        const bool below = *at == '-';
        if (*at == '-' || *at == '+')
            ++at;
        std::from_chars(at, result.ptr, exponent);
        if (below)
            exponent = -exponent;
        // Position of the rounding cut inside the digits: digits before it are kept.
        const long long keep = static_cast<long long>(exponent) + 1 + decimals_;
        if (keep >= kSignificantDigits) {
            std::copy(digits, digits + kSignificantDigits, rounded_);
            roundedLength_ = kSignificantDigits;
            zerosAfter_ = keep - kSignificantDigits;
        } else if (keep >= 0) {
            const int kept = static_cast<int>(keep);
            std::copy(digits, digits + kept, rounded_ + 1);
            rounded_[0] = '0';
            if (digits[kept] >= '5') {
                int i = kept;
                for (; i > 0 && rounded_[i] == '9'; --i)
                    rounded_[i] = '0';
                ++rounded_[i];
            }
            // The leading carry digit only when the rounding reached it.
            if (rounded_[0] == '0') {
                std::copy(rounded_ + 1, rounded_ + 1 + kept, rounded_);
                roundedLength_ = kept;
            } else {
                roundedLength_ = kept + 1;
            }
        }
        // keep < 0: far below the last decimal, rounds to zero.
    }

    char digitAt(long long i) const {
        if (i < zerosBefore_)
            return '0';
        i -= zerosBefore_;
        return i < roundedLength_ ? rounded_[i] : '0';
    }

    long long decimals_;
    bool negative_ = false;
    bool zero_ = true;
    char rounded_[kSignificantDigits + 1] = {};
    int roundedLength_ = 0;
    long long zerosBefore_ = 0;
    long long zerosAfter_ = 0;
};

// The text of FixedDigits, written straight from the scaled value, for
// the many values far from a half of the last decimal: the digits are then
// those of the value rounded at that decimal, whatever its 15 significant
// digits. Below 1e9 once scaled, the 15 digits and the scaling move the
// value by less than 1e-5 of a last decimal; a value closer than that to a
// half is left to FixedDigits. The length written into `out` (room for 24),
// or -1.
int FastFixed(double value, int decimals, char* out) {
    static constexpr double kScales[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (decimals < 0 || decimals > 6)
        return -1;
    const double scaled = std::fabs(value) * kScales[decimals];
    if (!(scaled < 1e9))
        return -1;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-5)
        return -1;
    auto digits = static_cast<unsigned long>(whole) + (fraction > 0.5 ? 1 : 0);
    // At least decimals + 1 digits, right to left.
    char reversed[24];
    int count = 0;
    while (digits > 0 || count < decimals + 1) {
        reversed[count++] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    const bool zero = std::all_of(reversed, reversed + count, [](char c) { return c == '0'; });
    int length = 0;
    if (std::signbit(value) && !zero)
        out[length++] = '-';
    for (int i = count - 1; i >= 0; --i) {
        if (i == decimals - 1)
            out[length++] = '.';
        out[length++] = reversed[i];
    }
    return length;
}

} // namespace

QString FormatFixed(double value, int decimals) {
    QString text;
    AppendFixed(text, value, decimals);
    return text;
}

void AppendFixed(QString& text, double value, int decimals) {
    if (!std::isfinite(value))
        return;
    char fast[24];
    if (const int length = FastFixed(value, decimals, fast); length >= 0) {
        const qsizetype start = text.size();
        text.resize(start + length);
        char16_t* out = reinterpret_cast<char16_t*>(text.data()) + start;
        for (int i = 0; i < length; ++i)
            out[i] = static_cast<char16_t>(fast[i]);
        return;
    }
    const FixedDigits digits(value, decimals);
    const qsizetype start = text.size();
    text.resize(start + static_cast<qsizetype>(digits.textLength()));
    digits.write(reinterpret_cast<char16_t*>(text.data()) + start);
}

qsizetype FormatFixedInto(char* out, qsizetype capacity, double value, int decimals) {
    if (!std::isfinite(value))
        return 0;
    char fast[24];
    if (const int length = FastFixed(value, decimals, fast); length >= 0) {
        if (length > capacity)
            return -1;
        std::copy(fast, fast + length, out);
        return length;
    }
    const FixedDigits digits(value, decimals);
    if (digits.textLength() > capacity)
        return -1;
    digits.write(out);
    return static_cast<qsizetype>(digits.textLength());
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
