// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis_units.h"

#include "base/code_page_932.h"

namespace pinwright {

namespace {

// Bytes that a reader splits back into this one character whatever comes
// before or after them: a byte that starts no pair, or a pair that does.
bool IsWholeCharacter(const QByteArray& bytes) {
    const auto first = static_cast<unsigned char>(bytes.isEmpty() ? 0 : bytes[0]);
    if (bytes.size() == 1)
        return !code_page_932::IsLeadByte(first);
    return bytes.size() == 2 && code_page_932::IsLeadByte(first);
}

} // namespace

namespace shift_jis_units {

std::array<std::atomic<std::uint32_t>, 0x10000> gEntries{};

std::uint32_t LearnUnit(char16_t unit) {
    const QString text(QChar{unit});
    const EncodedText encoded = EncodeShiftJisByConverter(text);
    const qsizetype size = encoded.bytes.size();
    const QString readBack = DecodeShiftJisByConverter(encoded.bytes);
    const bool direct = !QChar::isSurrogate(unit) && !encoded.lostCharacters &&
                        IsWholeCharacter(encoded.bytes) && readBack.size() == 1;
    std::uint32_t entry = ShiftJisUnit::kKnown;
    if (direct) {
        entry |= ShiftJisUnit::kDirect | static_cast<std::uint32_t>(size)
                                             << ShiftJisUnit::kSizeShift;
        if (readBack == text)
            entry |= ShiftJisUnit::kReadsBack;
        for (qsizetype i = 0; i < size; ++i)
            entry |= static_cast<std::uint32_t>(static_cast<unsigned char>(encoded.bytes[i]))
                     << (8 * i);
    }
    // Two threads meeting the same unit first both store this same entry.
    gEntries[unit].store(entry, std::memory_order_relaxed);
    return entry;
}

} // namespace shift_jis_units

qsizetype DecodeShiftJisDirect(QByteArrayView bytes, char16_t* out) {
    using code_page_932::IsLeadByte;
    using code_page_932::IsTrailByte;
    // Straight from the code page's table; what it cannot say alone (a pair
    // unassigned or cut short) is left to the reader of DecodeShiftJis.
    char16_t* const begin = out;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    while (at < end) {
        const unsigned char b = *at++;
        if (!IsLeadByte(b)) {
            *out++ = code_page_932::SingleByteUnit(b);
            continue;
        }
        if (at == end || !IsTrailByte(*at))
            return -1;
        const char16_t unit = code_page_932::PairUnit(b, *at++);
        if (unit == code_page_932::kUnassigned)
            return -1;
        *out++ = unit;
    }
    return out - begin;
}

} // namespace pinwright
