// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace pinwright {

// The pieces of CSV (RFC 4180) as spreadsheets write it.

// CSV bytes as text, in the encoding DecodeCsvFile decides.
QString DecodeCsvBytes(const QByteArray& bytes);

// The field separator of a file, by its first lines that hold anything:
// whichever of tab, ";", "|" and "," occurs on every one of them most often
// outside quotes, the comma last on a tie; "," when none does.
QChar DetectCsvDelimiter(QStringView text);

// Reads records one at a time. Quoted fields may hold the separator, doubled
// quotes and line breaks; records end at CR LF, LF or CR.
class CsvRecordReader {
public:
    CsvRecordReader(QStringView text, QChar delimiter);

    // The next record and the line it starts on; false at the end of the text
    // or on an error.
    bool next(QStringList& fields, qint64& line);
    // Set when a quoted field is still open at the end of the text.
    bool unterminatedQuote() const { return unterminatedQuote_; }
    qint64 unterminatedQuoteLine() const { return quoteLine_; }

private:
    QStringView text_;
    QChar delimiter_;
    qsizetype position_ = 0;
    qint64 line_ = 1;
    bool unterminatedQuote_ = false;
    qint64 quoteLine_ = 0;
};

// One field as written: quoted when it holds the separator, a quote, a line
// break, or blanks at either end; quotes inside are doubled.
QString CsvField(const QString& value, QChar delimiter);

} // namespace pinwright
