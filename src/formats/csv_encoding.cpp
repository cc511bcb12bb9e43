// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csv_encoding.h"

#include "base/shift_jis.h"

#include <QStringDecoder>
#include <QStringList>

namespace pinwright {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// At most this share of the lines may hold bytes that are not UTF-8.
constexpr qint64 kMostBadLinesPercent = 1;

// Lines named in a warning; more are counted.
constexpr size_t kLinesNamed = 10;

bool beyondAscii(QByteArrayView bytes) {
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

DecodedCsv DecodeCsvFile(const QByteArray& bytes) {
    const bool bom = bytes.startsWith(kUtf8Bom);
    const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    std::vector<qint64> badLines;
    bool validMultiByte = false;
    qint64 lines = 0;
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype end = body.indexOf('\n', start);
        if (end < 0)
            end = body.size();
        const QByteArrayView line = body.sliced(start, end - start);
        ++lines;
        if (beyondAscii(line)) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = utf8(line);
            if (utf8.hasError())
                badLines.push_back(lines);
            else
                validMultiByte = true;
        }
        start = end + 1;
    }
    DecodedCsv decoded;
    const bool fewBadLines = qint64(badLines.size()) * 100 <= lines * kMostBadLinesPercent;
    decoded.utf8 = bom || (validMultiByte && fewBadLines);
    if (!decoded.utf8) {
        decoded.utf8LinesReadAsShiftJis = validMultiByte;
        decoded.text = DecodeShiftJis(bytes);
        return decoded;
    }
    decoded.text = QString::fromUtf8(body);
    decoded.replacedLines = std::move(badLines);
    return decoded;
}

QString ReplacedBytesReason(const std::vector<qint64>& lines) {
    QStringList named;
    for (size_t i = 0; i < lines.size() && i < kLinesNamed; ++i)
        named << QString::number(lines[i]);
    QString list = named.join(QStringLiteral(", "));
    if (lines.size() > kLinesNamed)
        list += QStringLiteral(" ほか %1 行").arg(lines.size() - kLinesNamed);
    return QStringLiteral("UTF-8 として読めないバイトを「\uFFFD」に置き換えました (%1 行目)")
        .arg(list);
}

QString MixedEncodingReason() {
    return QStringLiteral("UTF-8 の行もありますが、UTF-8 として読めない行が多いため Shift-JIS "
                          "として読みました。名称が正しいか確かめてください");
}

} // namespace pinwright
