#include "base/shift_jis.h"

#include "base/safe_file.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pinwright {
namespace {

constexpr const char* kCodePage = "windows-932";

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

} // namespace

EncodedText EncodeShiftJis(const QString& text) {
    // Copies the text only when it holds a character to swap for its twin.
    QString mapped = text;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (const QChar twin = Twin(text[i]); twin != text[i])
            mapped[i] = twin;
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    const QByteArray raw = encoder.encode(mapped);
    if (!encoder.hasError())
        return {raw, false};
    return ReplaceSubstitutes(raw);
}

QString DecodeShiftJis(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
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

TextReadResult ReadShiftJisLines(const QString& path, LineRule rule) {
    const FileReadResult file = ReadWholeFile(path);
    if (!file.ok)
        return {false, {}, file.errorText};
    return {true, SplitLines(DecodeShiftJis(file.bytes), rule), QString()};
}

TextWriteResult WriteShiftJisLines(const QString& path, const QStringList& lines, LineEnd end) {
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
    return WriteShiftJisText(path, text);
}

TextWriteResult WriteShiftJisText(const QString& path, const QString& text) {
    const EncodedText encoded = EncodeShiftJis(text);
    const FileWriteResult written = WriteFileSafely(path, encoded.bytes);
    return {written.ok, encoded.lostCharacters, written.errorText};
}

} // namespace pinwright
