// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/osm_short_code.h"

#include <cstdint>

namespace pinwright {

namespace {

// Turns a short map code into a point by splitting each character's six bits between longitude and
// latitude. An unknown character gives -1 here, which makes the decoder refuse the whole code.
int digitOf(QChar c) {
    static const QString kDigits =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_~");
    if (c == u'@')
        c = u'~';
    return int(kDigits.indexOf(c));
}

// 64 bits of interleaved longitude and latitude hold 32 bits each.
constexpr int kMaxBits = 32;

} // namespace

std::optional<GeoPoint> DecodeOsmShortCode(const QString& code) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    int bits = 0;
    for (const QChar c : code) {
        if (c == u'-' || c == u'=')
            continue;
        const int digit = digitOf(c);
        // Each character adds three bits per axis, so ten fit (30 bits) and an eleventh is
        // refused.
        if (digit < 0 || bits + 3 > kMaxBits)
            return std::nullopt;
        for (int pair = 2; pair >= 0; --pair) {
            x = (x << 1) | ((digit >> (2 * pair + 1)) & 1);
            y = (y << 1) | ((digit >> (2 * pair)) & 1);
        }
        bits += 3;
    }
    if (bits == 0)
        return std::nullopt;
    // Moves the bits read to the top of 32: "g" (100000) gives x = 4, shifted by 29 to 2^31,
    // longitude 0.
    x <<= (kMaxBits - bits);
    y <<= (kMaxBits - bits);
    constexpr double kScale = 4294967296.0; // 2^32
    return GeoPoint{double(y) * 180.0 / kScale - 90.0, double(x) * 360.0 / kScale - 180.0};
}

} // namespace pinwright
