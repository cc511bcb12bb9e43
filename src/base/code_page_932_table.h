// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The data of code page 932, written by scripts/generate-code-page-932-table.sh
// into code_page_932_table.cpp. Read it through base/code_page_932.h.
namespace pinwright::code_page_932 {

// Lead bytes 0x81–0x9F and 0xE0–0xFC; trail bytes 0x40–0x7E and 0x80–0xFC.
inline constexpr std::size_t kLeadCount = 60;
inline constexpr std::size_t kTrailCount = 188;

// The character of each byte that starts no pair (0 at the lead bytes).
extern const std::array<char16_t, 256> kSingleBytes;

// The character of each pair of a lead and a trail byte, lead by lead;
// U+FFFD where the code page leaves the pair unassigned.
extern const std::array<char16_t, kLeadCount * kTrailCount> kPairs;

// The code of a unit where it is not the first byte or pair that reads as
// that unit (the NEC-selected IBM extensions are written in the IBM rows).
inline constexpr std::uint16_t kNoCode = 0xFFFF;
struct EncodingException {
    char16_t unit;
    std::uint16_t code; // a single byte, (lead << 8) | trail, or kNoCode
};
extern const EncodingException kEncodingExceptions[];
extern const std::size_t kEncodingExceptionCount;

} // namespace pinwright::code_page_932
