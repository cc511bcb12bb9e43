// SPDX-License-Identifier: GPL-3.0-or-later
// Shift-JIS both ways. Decoding any bytes and encoding the text again gives
// one file character per text character; what an encoding writes reads back
// to a text that encodes to the very same bytes.
#include "base/shift_jis.h"
#include "fuzz/fuzz_support.h"

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

qsizetype CodePoints(const QString& text) {
    return static_cast<qsizetype>(text.toUcs4().size());
}

void CheckEncoding(const QString& text) {
    const EncodedText encoded = EncodeShiftJis(text);
    const QString stored = DecodeShiftJis(encoded.bytes);
    const EncodedText again = EncodeShiftJis(stored);
    FUZZ_CHECK(again.bytes == encoded.bytes);
    FUZZ_CHECK(DecodeShiftJis(again.bytes) == stored);
    if (!encoded.lostCharacters) {
        // Nothing lost: every character is there, at most swapped for its twin.
        FUZZ_CHECK(CodePoints(stored) == CodePoints(text));
    }
    // Only variation selectors are dropped; everything else takes one place.
    qsizetype selectors = 0;
    for (const char32_t c : text.toUcs4())
        if ((c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
            ++selectors;
    FUZZ_CHECK(CodePoints(stored) == CodePoints(text) - selectors);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Bytes(data, size);
    // The bytes as a file that is read, and as the UTF-8 of a text typed in.
    CheckEncoding(DecodeShiftJis(bytes));
    CheckEncoding(QString::fromUtf8(bytes));
    // Lines of a read file never hold their terminators.
    for (const LineRule rule : {LineRule::LfOnly, LineRule::CrLfOrLf})
        for (const QString& line : SplitLines(DecodeShiftJis(bytes), rule))
            FUZZ_CHECK(!line.contains(u'\n'));
    return 0;
}
