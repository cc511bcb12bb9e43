// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/code_page_932_table.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>

// Code page 932 (Shift-JIS as Windows writes it, with the NEC and IBM
// extensions) from the project's own table, the same on every platform.
// Character for character, without the rules for twins and lost characters
// that EncodeShiftJis adds.
namespace pinwright::code_page_932 {

// What a byte after a lead byte that is no trail byte, or a lead byte at the
// end, reads as; the byte after it is read again on its own.
inline constexpr char16_t kSubstitute = 0x001A;
// What a pair the code page leaves unassigned reads as.
inline constexpr char16_t kUnassigned = 0xFFFD;

constexpr bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

constexpr bool IsTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// The character of a byte that starts no pair.
inline char16_t SingleByteUnit(unsigned char b) {
    return kSingleBytes[b];
}

// The character of a lead byte and a trail byte; kUnassigned when the code
// page has none there.
inline char16_t PairUnit(unsigned char lead, unsigned char trail) {
    const std::size_t leadIndex = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u;
    const std::size_t trailIndex = trail <= 0x7E ? trail - 0x40u : trail - 0x80u + 63u;
    return kPairs[leadIndex * kTrailCount + trailIndex];
}

// The code of a UTF-16 unit: a single byte (below 0x100) or the pair
// (lead << 8) | trail; kNoCode when the code page has no such character.
std::uint16_t CodeOf(char16_t unit);

// Reads bytes character by character: a pair unassigned gives kUnassigned,
// a lead byte not followed by a trail byte gives kSubstitute, each in
// place of one character, so that nothing read is dropped.
QString Decode(QByteArrayView bytes);

} // namespace pinwright::code_page_932
