// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/shift_jis.h"

#include <QByteArrayView>
#include <array>
#include <atomic>
#include <cstdint>

namespace pinwright {

// How one UTF-16 unit is written in Shift-JIS when it stands alone, as
// EncodeShiftJis writes it. The converter maps each character on its own,
// so a text whose every unit is direct is written as the bytes of its units
// one after the other.
class ShiftJisUnit {
public:
    explicit ShiftJisUnit(std::uint32_t entry) : entry_(entry) {}

    // One or two bytes, no character lost: not a surrogate, a variation
    // selector, an invisible character or one that code page 932 lacks.
    bool direct() const { return (entry_ & kDirect) != 0; }
    // The bytes read back as the unit itself (not so for a twin such as the
    // wave dash, which reads back as the full-width tilde).
    bool readsBack() const { return (entry_ & kReadsBack) != 0; }
    int size() const { return static_cast<int>((entry_ >> kSizeShift) & 3); }
    char byte(int i) const { return static_cast<char>((entry_ >> (8 * i)) & 0xFF); }

    // The packing of an entry: bit 31 known, bit 30 direct, bit 29 reads
    // back, bits 16–17 the number of bytes, bits 0–15 the bytes (the first
    // in the low byte). 0 is a unit not met yet.
    static constexpr std::uint32_t kKnown = 1u << 31;
    static constexpr std::uint32_t kDirect = 1u << 30;
    static constexpr std::uint32_t kReadsBack = 1u << 29;
    static constexpr int kSizeShift = 16;

private:
    std::uint32_t entry_;
};

namespace shift_jis_units {
// The entries of every unit met so far, and the converter's answer for a
// unit met the first time (stored for the program's life, any thread).
extern std::array<std::atomic<std::uint32_t>, 0x10000> gEntries;
std::uint32_t LearnUnit(char16_t unit);
} // namespace shift_jis_units

// The form of a unit: asked of the converter the first time the unit is
// met, then looked up.
inline ShiftJisUnit ShiftJisUnitOf(char16_t unit) {
    const std::uint32_t entry = shift_jis_units::gEntries[unit].load(std::memory_order_relaxed);
    return ShiftJisUnit(entry != 0 ? entry : shift_jis_units::LearnUnit(unit));
}

// Decodes Shift-JIS bytes into `out`, which has room for bytes.size()
// units, by the code page's table: the number of units written, or -1 when
// some bytes are not a plain character (a pair that the code page leaves
// unassigned, a lead byte without its trail byte): those need the converter.
// What it writes is DecodeShiftJis(bytes).
qsizetype DecodeShiftJisDirect(QByteArrayView bytes, char16_t* out);

// EncodeShiftJis done by the converter alone (code point by code point
// through the code page's table, see base/code_page_932.h), for text of any
// characters; the unit table is made from it. Defined with EncodeShiftJis.
EncodedText EncodeShiftJisByConverter(const QString& text);

// DecodeShiftJis done by the converter alone, for bytes of any kind.
// Defined with DecodeShiftJis.
QString DecodeShiftJisByConverter(const QByteArray& bytes);

} // namespace pinwright
