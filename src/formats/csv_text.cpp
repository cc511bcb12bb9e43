#include "formats/csv_text.h"

#include "base/shift_jis.h"

#include <QStringDecoder>

namespace pinwright {

QString DecodeCsvBytes(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeShiftJis(bytes);
}

QChar DetectCsvDelimiter(QStringView text) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u'\t')
            ++tabs;
    }
    if (tabs > commas && tabs >= semicolons)
        return u'\t';
    if (semicolons > commas)
        return u';';
    return u',';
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
