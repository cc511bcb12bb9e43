#include "base/shift_jis.h"

#include "base/safe_file.h"
#include "base/shift_jis_append.h"
#include "base/shift_jis_units.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <vector>

namespace pinwright {
namespace {

constexpr const char* kCodePage = "windows-932";

// Units of text encoded at a time.
constexpr qsizetype kPieceUnits = 4096;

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

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The converter writes 0xFC 0xFC for a character it cannot map; no code
// page 932 character has that code, so each such pair is one lost character.
EncodedText ReplaceSubstitutes(const QByteArray& raw) {
    EncodedText result;
    result.bytes.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size();) {
        const auto b = static_cast<unsigned char>(raw[i]);
        if (IsLeadByte(b) && i + 1 < raw.size()) {
            if (b == 0xFC && static_cast<unsigned char>(raw[i + 1]) == 0xFC) {
                result.bytes += '?';
                result.lostCharacters = true;
            } else {
                result.bytes += raw.mid(i, 2);
            }
            i += 2;
        } else {
            result.bytes += raw[i];
            ++i;
        }
    }
    return result;
}

// Variation selectors only choose a glyph of the character before them;
// code page 932 has no way to say that, so they are dropped with their base
// character kept.
bool IsVariationSelector(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Characters that print nothing and that the converter leaves out without
// saying so (the default-ignorable code points); written as "?" instead.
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

qsizetype CodePointCount(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0, length = 1; i < text.size(); i += length) {
        CodePointAt(text, i, length);
        ++count;
    }
    return count;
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

// The slow and sure way: one character at a time, "?" for each that gives
// no bytes or no code page 932 form.
EncodedText EncodeEachCharacter(const QString& text) {
    EncodedText result;
    for (qsizetype i = 0, length = 1; i < text.size(); i += length) {
        CodePointAt(text, i, length);
        QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
        const QByteArray bytes = encoder.encode(QStringView(text).mid(i, length));
        const bool valid = !encoder.hasError() && !bytes.isEmpty() &&
                           !(bytes.size() == 2 && static_cast<unsigned char>(bytes[0]) == 0xFC &&
                             static_cast<unsigned char>(bytes[1]) == 0xFC);
        if (valid) {
            result.bytes += bytes;
        } else {
            result.bytes += '?';
            result.lostCharacters = true;
        }
    }
    return result;
}

} // namespace

EncodedText EncodeShiftJisByConverter(const QString& text) {
    bool lost = false;
    const QString mapped = WithoutSilentCharacters(text, lost);
    // Encoded in pieces through one buffer of the converter's size for a
    // piece, into bytes reserved for the worst case of two bytes a unit:
    // the converter alone would reserve its own worst case for the whole text.
    // Opening a converter costs more than encoding a line: one of each is
    // kept for the thread, its error count cleared for every text.
    thread_local QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    thread_local QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    encoder.resetState();
    decoder.resetState();
    QByteArray raw;
    raw.reserve(mapped.size() * 2);
    // The buffers are kept for the thread too, sized for the longest piece
    // so far: a short text costs no memory of a whole piece.
    thread_local std::vector<char> piece;
    thread_local std::vector<QChar> decoded;
    const qsizetype longest = std::min(kPieceUnits, mapped.size());
    if (const auto size = static_cast<std::size_t>(encoder.requiredSpace(longest));
        piece.size() < size)
        piece.resize(size);
    if (const auto size = static_cast<std::size_t>(decoder.requiredSpace(piece.size()));
        decoded.size() < size)
        decoded.resize(size);
    qsizetype decodedCount = 0;
    const QStringView all(mapped);
    for (qsizetype start = 0; start < all.size();) {
        qsizetype length = std::min(kPieceUnits, all.size() - start);
        // A surrogate pair stays in one piece.
        if (start + length < all.size() && all[start + length - 1].isHighSurrogate())
            --length;
        char* end = encoder.appendToBuffer(piece.data(), all.mid(start, length));
        const QByteArrayView bytes(piece.data(), end - piece.data());
        raw.append(bytes);
        decodedCount += decoder.appendToBuffer(decoded.data(), bytes) - decoded.data();
        start += length;
    }
    EncodedText encoded = encoder.hasError() ? ReplaceSubstitutes(raw) : EncodedText{raw, false};
    // Every character of `mapped` has to come out as one character of the
    // file; a converter that skipped some silently is not trusted.
    if (encoder.hasError())
        decodedCount = DecodeShiftJis(encoded.bytes).size();
    if (CodePointCount(mapped) != decodedCount)
        encoded = EncodeEachCharacter(mapped);
    encoded.lostCharacters = encoded.lostCharacters || lost;
    return encoded;
}

EncodedText EncodeShiftJis(const QString& text) {
    // Most texts are made of characters that each have a form of their own
    // (see ShiftJisUnit): their bytes are looked up unit by unit. Any other
    // character sends the whole text to the converter.
    EncodedText encoded;
    ShiftJisNotes notes;
    if (AppendShiftJisDirect(encoded.bytes, text, notes))
        return encoded;
    return EncodeShiftJisByConverter(text);
}

QString DecodeShiftJis(const QByteArray& bytes) {
    // Plain characters by the table; anything else (and no bytes at all, so
    // that the text is the converter's empty one) by the converter.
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
    thread_local QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    decoder.resetState();
    return decoder.decode(bytes);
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
