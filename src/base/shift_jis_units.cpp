#include "base/shift_jis_units.h"

namespace pinwright {

namespace {

bool IsLeadByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Bytes that a reader splits back into this one character whatever comes
// before or after them: a byte that starts no pair, or a pair that does.
bool IsWholeCharacter(const QByteArray& bytes) {
    if (bytes.size() == 1)
        return !IsLeadByte(bytes[0]);
    return bytes.size() == 2 && IsLeadByte(bytes[0]);
}

} // namespace

namespace shift_jis_units {

std::array<std::atomic<std::uint32_t>, 0x10000> gEntries{};

std::uint32_t LearnUnit(char16_t unit) {
    const QString text(QChar{unit});
    const EncodedText encoded = EncodeShiftJisByConverter(text);
    const qsizetype size = encoded.bytes.size();
    const QString readBack = DecodeShiftJis(encoded.bytes);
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

} // namespace pinwright
