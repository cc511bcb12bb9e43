// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csv_text.h"

#include "formats/csv_encoding.h"

#include <algorithm>
#include <iterator>

namespace pinwright {

QString DecodeCsvBytes(const QByteArray& bytes) {
    return DecodeCsvFile(bytes).text;
}

QChar DetectCsvDelimiter(QStringView text) {
    // The separator is the candidate found most often on every one of the
    // first lines that hold anything: the least count over those lines
    // decides, so that a decimal comma or a stray "|" in one name does not.
    // On a tie the comma comes last: with another separator beside it, a
    // comma is a decimal comma.
    constexpr QChar kCandidates[] = {u'\t', u';', u'|', u','};
    constexpr int kCount = 4;
    constexpr int kLinesSampled = 10;
    int least[kCount] = {-1, -1, -1, -1};
    int counts[kCount] = {};
    int sampled = 0;
    bool quoted = false;
    bool lineHasText = false;
    const auto endLine = [&] {
        // A line without any candidate (a title, one column) says nothing.
        const bool hasCandidate =
            std::any_of(std::begin(counts), std::end(counts), [](int count) { return count > 0; });
        if (lineHasText && hasCandidate) {
            for (int i = 0; i < kCount; ++i)
                least[i] = least[i] < 0 ? counts[i] : std::min(least[i], counts[i]);
            ++sampled;
        }
        std::fill(std::begin(counts), std::end(counts), 0);
        lineHasText = false;
    };
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && (c == u'\n' || c == u'\r')) {
            endLine();
            if (sampled == kLinesSampled)
                break;
            continue;
        }
        if (!c.isSpace())
            lineHasText = true;
        if (quoted)
            continue;
        for (int i = 0; i < kCount; ++i)
            counts[i] += c == kCandidates[i] ? 1 : 0;
    }
    if (sampled < kLinesSampled)
        endLine();
    int best = 0;
    for (int i = 1; i < kCount; ++i) {
        if (least[i] > least[best])
            best = i;
    }
    return least[best] > 0 ? kCandidates[best] : u',';
}

CsvRecordReader::CsvRecordReader(QStringView text, QChar delimiter)
    : text_(text), delimiter_(delimiter) {}

bool CsvRecordReader::next(QStringList& fields, qint64& line) {
    fields.clear();
    if (position_ >= text_.size() || unterminatedQuote_)
        return false;
    line = line_;
    QString field;
    bool quoted = false;    // inside quotes
    bool fieldStart = true; // nothing of the field read yet
    while (position_ < text_.size()) {
        const QChar c = text_.at(position_++);
        if (quoted) {
            if (c == u'"') {
                if (position_ < text_.size() && text_.at(position_) == u'"') {
                    field += u'"';
                    ++position_;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n' ||
                    (c == u'\r' && (position_ >= text_.size() || text_.at(position_) != u'\n')))
                    ++line_;
                field += c;
            }
            continue;
        }
        if (c == u'"' && fieldStart) {
            quoted = true;
            fieldStart = false;
            quoteLine_ = line_;
        } else if (c == delimiter_) {
            fields << field;
            field.clear();
            fieldStart = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && position_ < text_.size() && text_.at(position_) == u'\n')
                ++position_;
            ++line_;
            fields << field;
            return true;
        } else {
            field += c;
            fieldStart = false;
        }
    }
    if (quoted) {
        unterminatedQuote_ = true;
        fields.clear();
        return false;
    }
    fields << field;
    return true;
}

QString CsvField(const QString& value, QChar delimiter) {
    const bool needsQuotes =
        value.contains(delimiter) || value.contains(u'"') || value.contains(u'\n') ||
        value.contains(u'\r') ||
        (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!needsQuotes)
        return value;
    QString quoted = value;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace pinwright
