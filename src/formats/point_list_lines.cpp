#include "formats/point_list_lines.h"

#include "base/file_texts.h"
#include "base/shift_jis.h"
#include "formats/page_file.h"
#include "formats/text_encoding.h"

#include <QIODevice>
#include <QStringDecoder>
#include <array>
#include <optional>
#include <vector>

namespace pinwright {

namespace {

constexpr qint64 kPieceBytes = 1024 * 1024;
constexpr int kMinimumFields = 6;

const QByteArrayView kUtf8Bom("\xEF\xBB\xBF", 3);

// The encoding of the whole input, decided as DetectTextEncoding decides it
// for all of its bytes, one piece at a time. The input is left at its start.
std::optional<TextEncoding> DetectInputEncoding(QIODevice& input) {
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    QStringDecoder utf8(QStringConverter::Utf8);
    std::vector<QChar> decoded(static_cast<std::size_t>(utf8.requiredSpace(kPieceBytes)));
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
        utf8.appendToBuffer(decoded.data(), bytes);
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
            Point point{fields[0].toString(),
                        fields[1].toString(),
                        fields[2].toString(),
                        fields[3].toString(),
                        fields[4].toString(),
                        fields[5].toString(),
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
    const ReadOptions& options_;
    const PointSink& sink_;
    FormatReport report_;
    int lineNumber_ = 0;
    int stoppedAt_ = 0;
    QStringView restAfterStop_;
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
    QStringDecoder decoder(*encoding == TextEncoding::Utf8 ? "UTF-8" : "windows-932",
                           QStringConverter::Flag::Stateless |
                               QStringConverter::Flag::ConvertInitialBom);

    PointListLines lines(options, sink);
    // The bytes of a line begun in one piece and ended in the next.
    QByteArray carried;
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    QString text;
    bool first = true;
    bool wanted = true;
    bool stopped = false;
    while (wanted) {
        const qint64 got = input.read(piece.data(), kPieceBytes);
        if (got < 0)
            return cannotRead();
        QByteArrayView bytes(piece.constData(), got);
        if (first && *encoding == TextEncoding::Utf8 && bytes.startsWith(kUtf8Bom))
            bytes = bytes.sliced(kUtf8Bom.size());
        first = false;
        const bool last = got == 0;
        // Whole lines only: LF is a character of its own in both encodings,
        // so text decoded up to an LF is the text of those bytes in the whole.
        qsizetype cut = last ? bytes.size() : bytes.lastIndexOf('\n') + 1;
        if (cut == 0 && !last) {
            carried.append(bytes);
            continue;
        }
        carried.append(bytes.first(cut));
        text.resize(decoder.requiredSpace(carried.size()));
        const QChar* end = decoder.appendToBuffer(text.data(), carried);
        text.truncate(end - text.constData());
        carried = bytes.sliced(cut).toByteArray();
        wanted = lines.take(text, last);
        if (!wanted && lines.stoppedAt() > 0) {
            stopped = HasOtherThanLineFeeds(lines.restAfterStop()) ||
                      HasOtherThanLineFeeds(QByteArrayView(carried));
            // The rest of the input only needs looking at for text.
            while (!stopped) {
                const qint64 more = input.read(piece.data(), kPieceBytes);
                if (more <= 0)
                    break;
                stopped = HasOtherThanLineFeeds(QByteArrayView(piece.constData(), more));
            }
        }
        if (last)
            break;
    }
    FormatReport report = std::move(lines.report());
    if (stopped)
        report.warnings << PageStopWarning(options.fileName, lines.stoppedAt());
    return report;
}

} // namespace pinwright
