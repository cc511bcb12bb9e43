// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace pinwright {

// The text of a CSV file and how its encoding was decided.
struct DecodedCsv {
    QString text;
    bool utf8 = false;
    // Lines (1-based) whose bytes were not UTF-8, their bad bytes replaced
    // by U+FFFD; empty unless the file was taken as UTF-8 despite them.
    std::vector<qint64> replacedLines;
    // Read as Shift-JIS although some lines are valid multi-byte UTF-8:
    // too many others are not. The reader says so.
    bool utf8LinesReadAsShiftJis = false;
};

// UTF-8 when the bytes start with its byte order mark, or when they hold a
// valid multi-byte UTF-8 sequence and invalid bytes on at most 1 % of their
// lines (a stray byte in a UTF-8 file); Shift-JIS (code page 932, Excel's
// "CSV" in Japanese Windows) otherwise. A UTF-8 file is never read as
// Shift-JIS for one bad byte.
DecodedCsv DecodeCsvFile(const QByteArray& bytes);

// What the reader warns of the lines whose bytes were replaced, naming them.
QString ReplacedBytesReason(const std::vector<qint64>& lines);

// What the reader warns of a file with UTF-8 lines read as Shift-JIS.
QString MixedEncodingReason();

} // namespace pinwright
