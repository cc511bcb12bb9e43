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

bool IsTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

constexpr std::uint32_t kCharacterKnown = 1u << 31;
constexpr std::uint32_t kPlainCharacter = 1u << 30;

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

std::array<std::atomic<std::uint32_t>, 0x10000> gCharacters{};

std::uint32_t LearnCharacter(std::uint16_t index) {
    const auto lead = static_cast<unsigned char>(index >> 8);
    const auto last = static_cast<unsigned char>(index & 0xFF);
    QByteArray bytes;
    bool shaped = false;
    if (lead == 0) {
        // ASCII and the half-width katakana: a byte that starts no pair.
        bytes = QByteArray(1, static_cast<char>(last));
        shaped = last < 0x80 || (last >= 0xA1 && last <= 0xDF);
    } else {
        bytes.append(static_cast<char>(lead)).append(static_cast<char>(last));
        shaped = IsLeadByte(static_cast<char>(lead)) && IsTrailByte(last);
    }
    std::uint32_t entry = kCharacterKnown;
    if (shaped) {
        const QString text = DecodeShiftJisByConverter(bytes);
        // Not the converter's mark for bytes it could not read.
        if (text.size() == 1 && !text[0].isSurrogate() && text[0] != QChar::ReplacementCharacter &&
            (text[0] != QChar(0x1A) || bytes == "\x1A"))
            entry |= kPlainCharacter | text[0].unicode();
    }
    gCharacters[index].store(entry, std::memory_order_relaxed);
    return entry;
}

} // namespace shift_jis_units

namespace {

// True when the converter reads every ASCII byte as the character of the
// same code, as code page 932 has it: runs of ASCII are then widened
// without the table. Asked of the converter once.
bool AsciiReadsAsItself() {
    static const bool same = [] {
        for (std::uint16_t b = 0; b < 0x80; ++b) {
            std::uint32_t entry = shift_jis_units::gCharacters[b].load(std::memory_order_relaxed);
            if (entry == 0)
                entry = shift_jis_units::LearnCharacter(b);
            if ((entry & kPlainCharacter) == 0 || (entry & 0xFFFF) != b)
                return false;
        }
        return true;
    }();
    return same;
}

} // namespace

qsizetype DecodeShiftJisDirect(QByteArrayView bytes, char16_t* out) {
    using shift_jis_units::gCharacters;
    char16_t* const begin = out;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    const bool asciiAsItself = AsciiReadsAsItself();
    while (at < end) {
        if (asciiAsItself && *at < 0x80) {
            *out++ = *at++;
            continue;
        }
        std::uint16_t index = *at;
        if (IsLeadByte(static_cast<char>(*at))) {
            if (at + 1 == end)
                return -1;
            index = static_cast<std::uint16_t>((*at << 8) | at[1]);
            ++at;
        }
        ++at;
        std::uint32_t entry = gCharacters[index].load(std::memory_order_relaxed);
        if (entry == 0)
            entry = shift_jis_units::LearnCharacter(index);
        if ((entry & kPlainCharacter) == 0)
            return -1;
        *out++ = static_cast<char16_t>(entry & 0xFFFF);
    }
    return out - begin;
}

} // namespace pinwright
