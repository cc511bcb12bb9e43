// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/text_encoding.h"

#include "base/shift_jis.h"

#include <QStringDecoder>

namespace pinwright {

namespace {

// Tells UTF-8 from Shift-JIS by the bytes alone and decodes accordingly. DetectTextEncoding
// settles the byte order mark and pure ASCII first and tries a UTF-8 decode only on what is left.
// DecodeDetectedText picks its decoder by that answer.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool StartsWithBom(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView(kUtf8Bom, 3));
}

// The bytes without a multi-byte UTF-8 character cut off at their end.
QByteArrayView WithoutCutCharacter(QByteArrayView bytes) {
    qsizetype start = bytes.size();
    // A character is at most four bytes: look for the lead byte of the last.
    for (int back = 1; back <= 4 && start > 0; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[start - 1]);
        --start;
        // Continuation bytes have the form 10xxxxxx; the first byte from the end without it is the
        // lead byte.
        if ((byte & 0xC0) != 0x80) {
            // For a trailing E3 81, length is 3 and back is 2, so both bytes are dropped; E3 81 82
            // has back 3 and stays.
            const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? bytes.first(start) : bytes;
        }
    }
    // No lead byte within reach is not a cut character, so the bytes stay for the decoder to
    // judge.
    return bytes;
}

} // namespace

TextEncoding DetectTextEncoding(QByteArrayView bytes) {
    if (StartsWithBom(bytes))
        return TextEncoding::Utf8;
    bool beyondAscii = false;
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80) {
            beyondAscii = true;
            break;
        }
    if (!beyondAscii)
        return TextEncoding::ShiftJis;
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString decoded = decoder.decode(WithoutCutCharacter(bytes));
    return decoder.hasError() ? TextEncoding::ShiftJis : TextEncoding::Utf8;
}

QString DecodeDetectedText(const QByteArray& bytes) {
    if (DetectTextEncoding(bytes) == TextEncoding::ShiftJis)
        return DecodeShiftJis(bytes);
    const QByteArrayView text =
        StartsWithBom(bytes) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    return QString::fromUtf8(text);
}

bool LooksLikeText(QByteArrayView head) {
    return !head.contains('\0');
}

} // namespace pinwright
