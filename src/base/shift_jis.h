// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pinwright {

// Text in Shift-JIS as Windows writes it (code page 932).
struct EncodedText {
    QByteArray bytes;
    // True when some character had no code page 932 form and was written as
    // "?"; callers tell the user that the text was not kept exactly.
    bool lostCharacters = false;
};

// Encodes as Windows does: characters that code page 932 lacks but whose
// well-known twin it has are written as the twin (U+301C wave dash as
// U+FF5E "～", U+2212 as "－", U+2016 as "∥", U+00A2/U+00A3/U+00AC as
// "￠￡￢", U+2014 as "―"); every other character without a code page 932
// form becomes "?", the invisible ones included (soft hyphen, zero-width and
// direction marks, the byte order mark...). A variation selector (U+FE00 to
// U+FE0F, U+E0100 to U+E01EF) is dropped and its base character kept. Every
// "?" and every dropped selector sets lostCharacters. 0x5C is the backslash,
// U+FF61 "｡" the single byte 0xA1.
EncodedText EncodeShiftJis(const QString& text);

// Decodes code page 932 bytes; byte sequences that are not characters of the
// code page decode to replacement characters: a pair that the code page leaves
// unassigned to U+FFFD, a lead byte without its trail byte to U+001A (the
// byte after it is then read on its own).
QString DecodeShiftJis(const QByteArray& bytes);

// Where a line ends when a text file is read.
enum class LineRule {
    // At LF alone; a CR is an ordinary character and stays in the line.
    LfOnly,
    // At CR LF or at a bare LF; neither belongs to the line. A CR not
    // followed by LF stays in the line.
    CrLfOrLf,
};

// Splits text into lines by the rule. The terminator of the last line is
// optional: "a\nb" and "a\nb\n" both give two lines; "" gives none.
QStringList SplitLines(const QString& text, LineRule rule);

// Reads a whole Shift-JIS text file into lines.
Result<QStringList> ReadShiftJisLines(const QString& path, LineRule rule);

// How written lines end.
enum class LineEnd { Lf, CrLf };

// Writes each line followed by the line end, Shift-JIS encoded, replacing
// the file. The file is replaced only once the new content is completely
// written, so a failed write leaves the old file as it was. When given,
// `lostCharacters` tells whether the text was not kept exactly (see
// EncodedText); the encoding comes before the write, so it is set whether or
// not the write succeeds.
Status WriteShiftJisLines(const QString& path, const QStringList& lines, LineEnd end,
                          bool* lostCharacters = nullptr);

// Writes the text as it is (its own line ends included), Shift-JIS encoded,
// replacing the file in the same safe way.
Status WriteShiftJisText(const QString& path, const QString& text, bool* lostCharacters = nullptr);

} // namespace pinwright
