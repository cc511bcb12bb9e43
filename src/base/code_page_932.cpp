// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/code_page_932.h"

#include <array>
#include <memory>

namespace pinwright::code_page_932 {

namespace {

// The code of every UTF-16 unit, made once from the table: the first byte
// or pair that reads as the unit, unless an exception says otherwise.
using Codes = std::array<std::uint16_t, 0x10000>;

std::unique_ptr<Codes> MakeCodes() {
    auto codes = std::make_unique<Codes>();
    // kNoCode marks a free slot for claim below; a unit that nothing claims keeps it and so has no
    // code.
    codes->fill(kNoCode);
    const auto claim = [&codes](char16_t unit, std::uint16_t code) {
        if ((*codes)[unit] == kNoCode)
            (*codes)[unit] = code;
    };
    for (unsigned b = 0; b < 256; ++b)
        if (!IsLeadByte(static_cast<unsigned char>(b)))
            claim(kSingleBytes[b], static_cast<std::uint16_t>(b));
    // Pairs come after the single bytes and in ascending order, so when several codes read as one
    // unit, the lowest holds it.
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrailByte(static_cast<unsigned char>(trail)))
                continue;
            const char16_t unit =
                PairUnit(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            // kUnassigned marks a hole in the table. Claiming it would give U+FFFD the code of the
            // first unassigned pair.
            if (unit != kUnassigned)
                claim(unit, static_cast<std::uint16_t>((lead << 8) | trail));
        }
    }
    // These assign directly instead of through claim, so they must come last to win. An entry
    // holding kNoCode takes a code away again.
    for (std::size_t i = 0; i < kEncodingExceptionCount; ++i)
        (*codes)[kEncodingExceptions[i].unit] = kEncodingExceptions[i].code;
    return codes;
}

} // namespace

std::uint16_t CodeOf(char16_t unit) {
    static const std::unique_ptr<Codes> codes = MakeCodes();
    return (*codes)[unit];
}

QString Decode(QByteArrayView bytes) {
    // Each character uses up at least one byte, so the byte count is room enough; truncate cuts
    // off what pairs leave over.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    while (at < end) {
        // For 0x81 0x20 the lead finds no trail byte and gives kSubstitute without consuming 0x20,
        // which the next round reads as a single byte.
        const unsigned char b = *at++;
        if (!IsLeadByte(b))
            *out++ = SingleByteUnit(b);
        else if (at < end && IsTrailByte(*at))
            *out++ = PairUnit(b, *at++);
        else
            *out++ = kSubstitute;
    }
    text.truncate(out - reinterpret_cast<const char16_t*>(text.constData()));
    return text;
}

} // namespace pinwright::code_page_932
