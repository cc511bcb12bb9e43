// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"

#include "base/code_page_932.h"
#include "base/safe_file.h"
#include "base/shift_jis_append.h"
#include "base/shift_jis_units.h"

namespace pinwright {
namespace {

// Characters that code page 932 lacks, written as the twin Windows uses.
QChar Twin(QChar c) {
    switch (c.unicode()) {
    case 0x301C:
        return QChar(0xFF5E); // WAVE DASH → FULLWIDTH TILDE
    case 0x2212:
        return QChar(0xFF0D); // MINUS SIGN → FULLWIDTH HYPHEN-MINUS
    case 0x2016:
        return QChar(0x2225); // DOUBLE VERTICAL LINE → PARALLEL TO
    case 0x00A2:
        return QChar(0xFFE0); // CENT SIGN → FULLWIDTH CENT SIGN
    case 0x00A3:
        return QChar(0xFFE1); // POUND SIGN → FULLWIDTH POUND SIGN
    case 0x00AC:
        return QChar(0xFFE2); // NOT SIGN → FULLWIDTH NOT SIGN
    case 0x2014:
        return QChar(0x2015); // EM DASH → HORIZONTAL BAR
    default:
        return c;
    }
}

// Variation selectors only choose a glyph of the character before them;
// code page 932 has no way to say that, so they are dropped with their base
// character kept.
bool IsVariationSelector(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Characters that print nothing (the default-ignorable code points), which
// a converter may leave out without saying so; written as "?" instead.
bool IsInvisible(char32_t c) {
    return c == 0x00AD || c == 0x034F || c == 0x061C || (c >= 0x115F && c <= 0x1160) ||
           (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3) ||
           (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The code point at `i` (a lone surrogate stands for itself) and its length.
char32_t CodePointAt(const QString& text, qsizetype i, qsizetype& length) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    length = 1;
    return c.unicode();
}

// The text with twins swapped in, variation selectors dropped and invisible
// characters made "?"; `lost` is set when a character was dropped or
// replaced. Copies the text only when something changes.
QString WithoutSilentCharacters(const QString& text, bool& lost) {
    QString result;
    bool copied = false;
    for (qsizetype i = 0, length = 1; i < text.size(); i += length) {
        const char32_t c = CodePointAt(text, i, length);
        const bool drop = IsVariationSelector(c);
        const bool invisible = !drop && IsInvisible(c);
        const QChar twin = length == 1 ? Twin(text[i]) : text[i];
        const bool change = drop || invisible || twin != text[i];
        if (change && !copied) {
            result = text.left(i);
            copied = true;
        }
        if (drop || invisible)
            lost = true;
        if (!copied)
            continue;
        if (invisible)
            result += u'?';
        else if (!drop)
            result += length == 1 ? QString(twin) : text.mid(i, length);
    }
    return copied ? result : text;
}

} // namespace

EncodedText EncodeShiftJisByConverter(const QString& text) {
    bool lost = false;
    const QString mapped = WithoutSilentCharacters(text, lost);
    EncodedText encoded;
    encoded.bytes.reserve(mapped.size() * 2);
    // Character by character: one that the code page lacks, a character
    // beyond the BMP or a lone surrogate among them, is one "?".
    for (qsizetype i = 0, length = 1; i < mapped.size(); i += length) {
        CodePointAt(mapped, i, length);
        const std::uint16_t code =
            length == 1 ? code_page_932::CodeOf(mapped[i].unicode()) : code_page_932::kNoCode;
        if (code == code_page_932::kNoCode) {
            encoded.bytes += '?';
            lost = true;
        } else if (code < 0x100) {
            encoded.bytes += static_cast<char>(code);
        } else {
            encoded.bytes += static_cast<char>(code >> 8);
            encoded.bytes += static_cast<char>(code & 0xFF);
        }
    }
    encoded.lostCharacters = lost;
    return encoded;
}

EncodedText EncodeShiftJis(const QString& text) {
    // Most texts are made of characters that each have a form of their own
    // (see ShiftJisUnit): their bytes are looked up unit by unit. Any other
    // character sends the whole text the slower way, code point by code point.
    EncodedText encoded;
    ShiftJisNotes notes;
    if (AppendShiftJisDirect(encoded.bytes, text, notes))
        return encoded;
    return EncodeShiftJisByConverter(text);
}

QString DecodeShiftJis(const QByteArray& bytes) {
    // Plain characters by the table of characters met; anything else (and
    // no bytes at all) by the code page's reader.
    if (bytes.isEmpty())
        return DecodeShiftJisByConverter(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    if (const qsizetype units =
            DecodeShiftJisDirect(bytes, reinterpret_cast<char16_t*>(text.data()));
        units >= 0) {
        text.truncate(units);
        return text;
    }
    return DecodeShiftJisByConverter(bytes);
}

QString DecodeShiftJisByConverter(const QByteArray& bytes) {
    return code_page_932::Decode(bytes);
}

QStringList SplitLines(const QString& text, LineRule rule) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            lines << text.mid(start);
            break;
        }
        qsizetype end = lf;
        if (rule == LineRule::CrLfOrLf && end > start && text[end - 1] == u'\r')
            --end;
        lines << text.mid(start, end - start);
        start = lf + 1;
    }
    return lines;
}

Result<QStringList> ReadShiftJisLines(const QString& path, LineRule rule) {
    const Result<QByteArray> file = ReadWholeFile(path);
    if (!file)
        return Result<QStringList>::failure(file.errorText());
    return SplitLines(DecodeShiftJis(file.value()), rule);
}

Status WriteShiftJisLines(const QString& path, const QStringList& lines, LineEnd end,
                          bool* lostCharacters) {
    const QString terminator = end == LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + terminator.size();
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += terminator;
    }
    return WriteShiftJisText(path, text, lostCharacters);
}

Status WriteShiftJisText(const QString& path, const QString& text, bool* lostCharacters) {
    const EncodedText encoded = EncodeShiftJis(text);
    if (lostCharacters)
        *lostCharacters = encoded.lostCharacters;
    return WriteFileSafely(path, encoded.bytes);
}

} // namespace pinwright
