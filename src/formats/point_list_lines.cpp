// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/point_list_lines.h"

#include "base/file_texts.h"
#include "base/shift_jis.h"
#include "base/shift_jis_units.h"
#include "formats/interop_points.h"
#include "formats/page_file.h"
#include "formats/text_encoding.h"

#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace pinwright {

namespace {

constexpr qint64 kPieceBytes = 1024 * 1024;
constexpr qsizetype kCheckBytes = 64 * 1024;
constexpr int kMinimumFields = 6;

const QByteArrayView kUtf8Bom("\xEF\xBB\xBF", 3);

// The encoding of the whole input, decided as DetectTextEncoding decides it
// for all of its bytes, one piece at a time. The input is left at its start.
std::optional<TextEncoding> DetectInputEncoding(QIODevice& input) {
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    QStringDecoder utf8(QStringConverter::Utf8);
    std::vector<QChar> decoded;
    bool beyondAscii = false;
    bool first = true;
    for (;;) {
        const qint64 got = input.read(piece.data(), kPieceBytes);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        const QByteArrayView bytes(piece.constData(), got);
        if (first && bytes.startsWith(kUtf8Bom)) {
            input.seek(0);
            return TextEncoding::Utf8;
        }
        first = false;
        if (!beyondAscii)
            for (const char byte : bytes)
                if (static_cast<unsigned char>(byte) >= 0x80) {
                    beyondAscii = true;
                    break;
                }
        // A character cut off at the end of the input is held back by the
        // decoder and counts against nothing, as in the whole-text check.
        // Checked a slice at a time, so that text that is no UTF-8 stops
        // the check near its first character beyond ASCII.
        for (qsizetype at = 0; at < bytes.size() && !utf8.hasError(); at += kCheckBytes) {
            const QByteArrayView slice = bytes.sliced(at, std::min(kCheckBytes, bytes.size() - at));
            if (const auto room = static_cast<std::size_t>(utf8.requiredSpace(slice.size()));
                decoded.size() < room)
                decoded.resize(room);
            utf8.appendToBuffer(decoded.data(), slice);
        }
        if (utf8.hasError())
            break;
    }
    input.seek(0);
    return beyondAscii && !utf8.hasError() ? TextEncoding::Utf8 : TextEncoding::ShiftJis;
}

// The fields of a line as views: true when it has at least six.
bool SixFields(QStringView line, std::array<QStringView, kMinimumFields>& fields) {
    qsizetype start = 0;
    for (int i = 0; i < kMinimumFields; ++i) {
        if (start > line.size())
            return false;
        const qsizetype comma = line.indexOf(u',', start);
        if (comma < 0) {
            if (i < kMinimumFields - 1)
                return false;
            fields[i] = line.sliced(start);
        } else {
            fields[i] = line.sliced(start, comma - start);
        }
        start = comma < 0 ? line.size() + 1 : comma + 1;
    }
    return true;
}

class PointListLines {
public:
    PointListLines(const ReadOptions& options, const PointSink& sink)
        : options_(options), sink_(sink) {}

    // Takes the text of whole lines (each ended by LF, the last of the input
    // perhaps not); false once no more lines are wanted.
    bool take(QStringView text, bool last) {
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0) {
                if (!last)
                    break;
                end = text.size();
            }
            ++lineNumber_;
            std::array<QStringView, kMinimumFields> fields;
            if (!SixFields(text.sliced(start, end - start), fields)) {
                stoppedAt_ = lineNumber_;
                restAfterStop_ = text.sliced(std::min(end + 1, text.size()));
                return false;
            }
            if (options_.skipLinesWithoutCoordinates &&
                (!isNumber(fields[1]) || !isNumber(fields[2]))) {
                ++report_.skipped.noPosition;
                report_.warnings << FileLineText(
                    options_.fileName, lineNumber_,
                    QStringLiteral(
                        "緯度または経度が数値ではないため、この行は読み込みませんでした"));
                start = end + 1;
                continue;
            }
            Point point{fields[0].toString(),
                        fields[1].toString(),
                        fields[2].toString(),
                        repeated(fields[3], lastScale_),
                        repeated(fields[4], lastDate_),
                        symbolText(fields[5]),
                        QString()};
            if (options_.tokyoDatum)
                ShiftTokyoToWgs84(point);
            ++report_.points;
            if (!sink_(std::move(point)))
                return false;
            start = end + 1;
        }
        return true;
    }

    // The line the reading stopped at for lack of fields, 0 for none, and
    // the text of the piece after it.
    int stoppedAt() const { return stoppedAt_; }
    QStringView restAfterStop() const { return restAfterStop_; }
    FormatReport& report() { return report_; }

private:
    // A coordinate cell that holds a number and nothing else.
    static bool isNumber(QStringView field) {
        bool ok = false;
        const double value = field.trimmed().toDouble(&ok);
        return ok && std::isfinite(value);
    }

    // The scale and the date mostly repeat from line to line: the text of
    // the line before is shared instead of made again.
    static QString repeated(QStringView field, QString& last) {
        if (last.isNull() || last != field)
            last = field.toString();
        return last;
    }

    // Symbols are small numbers: the text of each written without leading
    // zeros is made once.
    QString symbolText(QStringView field) {
        if (field.isEmpty() || field.size() > 3 || (field.size() > 1 && field[0] == u'0'))
            return field.toString();
        int value = 0;
        for (const QChar c : field) {
            if (c < u'0' || c > u'9')
                return field.toString();
            value = value * 10 + (c.unicode() - u'0');
        }
        QString& text = symbols_[static_cast<std::size_t>(value)];
        if (text.isNull())
            text = field.toString();
        return text;
    }

    const ReadOptions& options_;
    const PointSink& sink_;
    FormatReport report_;
    int lineNumber_ = 0;
    int stoppedAt_ = 0;
    QStringView restAfterStop_;
    QString lastScale_;
    QString lastDate_;
    std::array<QString, 1000> symbols_;
};

bool HasOtherThanLineFeeds(QStringView text) {
    for (const QChar c : text)
        if (c != u'\n')
            return true;
    return false;
}

bool HasOtherThanLineFeeds(QByteArrayView bytes) {
    for (const char byte : bytes)
        if (byte != '\n')
            return true;
    return false;
}

} // namespace

Result<FormatReport> ReadPointListLines(QIODevice& input, const ReadOptions& options,
                                        const PointSink& sink) {
    const auto cannotRead = [&options] {
        return Result<FormatReport>::failure(CannotReadText(options.fileName));
    };
    const std::optional<TextEncoding> encoding = DetectInputEncoding(input);
    if (!encoding)
        return cannotRead();
    // Stateless, each piece being whole characters; a byte order mark after
    // the first is text, as it is to the whole-text decoding.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);

    const bool shiftJis = *encoding == TextEncoding::ShiftJis;
    // Shift-JIS of plain characters straight into the buffer, anything else
    // through the whole reader: the same text.
    const auto decode = [&utf8, shiftJis](QByteArrayView bytes, QString& text) {
        if (shiftJis) {
            text.resize(bytes.size());
            const qsizetype units =
                DecodeShiftJisDirect(bytes, reinterpret_cast<char16_t*>(text.data()));
            if (units >= 0)
                text.truncate(units);
            else
                text = DecodeShiftJisByConverter(bytes.toByteArray());
            return;
        }
        text.resize(std::max(bytes.size(), utf8.requiredSpace(bytes.size())));
        text.truncate(utf8.appendToBuffer(text.data(), bytes) - text.constData());
    };

    PointListLines lines(options, sink);
    // One buffer: the bytes of a line begun in one piece and ended in the
    // next are moved to its front, and the next piece is read after them.
    QByteArray buffer(kPieceBytes, Qt::Uninitialized);
    qsizetype carried = 0;
    QString text;
    bool first = true;
    bool wanted = true;
    bool stopped = false;
    while (wanted) {
        // A line longer than a piece: room for more of it.
        if (buffer.size() - carried < kPieceBytes / 2)
            buffer.resize(buffer.size() * 2);
        qint64 got = input.read(buffer.data() + carried, buffer.size() - carried);
        if (got < 0)
            return cannotRead();
        if (first && *encoding == TextEncoding::Utf8 &&
            QByteArrayView(buffer.constData(), got).startsWith(kUtf8Bom)) {
            got -= kUtf8Bom.size();
            std::memmove(buffer.data(), buffer.constData() + kUtf8Bom.size(),
                         static_cast<std::size_t>(got));
        }
        first = false;
        const QByteArrayView bytes(buffer.constData(), carried + got);
        const bool last = got == 0;
        // Whole lines only: LF is a character of its own in both encodings,
        // so text decoded up to an LF is the text of those bytes in the
        // whole. The bytes carried over hold no LF.
        const qsizetype cut = last ? bytes.size() : bytes.lastIndexOf('\n') + 1;
        if (cut == 0 && !last) {
            carried = bytes.size();
            continue;
        }
        decode(bytes.first(cut), text);
        const QByteArrayView rest = bytes.sliced(cut);
        wanted = lines.take(text, last);
        if (!wanted && lines.stoppedAt() > 0) {
            stopped = HasOtherThanLineFeeds(lines.restAfterStop()) || HasOtherThanLineFeeds(rest);
            // The rest of the input only needs looking at for text.
            while (!stopped) {
                const qint64 more = input.read(buffer.data(), buffer.size());
                if (more <= 0)
                    break;
                stopped = HasOtherThanLineFeeds(QByteArrayView(buffer.constData(), more));
            }
        }
        if (last || !wanted)
            break;
        std::memmove(buffer.data(), rest.data(), static_cast<std::size_t>(rest.size()));
        carried = rest.size();
    }
    FormatReport report = std::move(lines.report());
    if (stopped)
        report.warnings << PageStopWarning(options.fileName, lines.stoppedAt());
    return report;
}

} // namespace pinwright
