// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace pinwright {

// A number with exactly `decimals` decimals and at least one integer digit,
// "." as the decimal point and no grouping: the patterns "0.000000",
// "0.0000" and "0" (decimals 6, 4 and 0).
//
// Rounding works on the decimal value of the number as it reads with 15
// significant digits, the precision at which the editor's number texts are
// made, and takes halves away from zero: 0.0000005 gives "0.000001" at six
// decimals, 2.5 gives "3" and -2.5 gives "-3" at none, although none of these
// halves is exact in binary. A result that rounds to zero carries no minus
// sign ("0.000000", never "-0.000000"). A value that is not finite gives the
// empty text.
QString FormatFixed(double value, int decimals);

// The same text appended to `text`, without any memory but the text's own
// (nothing is appended for a value that is not finite).
void AppendFixed(QString& text, double value, int decimals);

// The same text in ASCII into `out`: its length, or -1 when it needs more
// than `capacity` characters (nothing is then written).
qsizetype FormatFixedInto(char* out, qsizetype capacity, double value, int decimals);

// An integer with at least `width` digits, zero-padded on the left, a minus
// sign before the digits when negative: the pattern "000" is width 3
// (5 gives "005", 1234 gives "1234", -5 gives "-005"). The pattern "000 "
// is the same followed by one blank.
QString FormatZeroPadded(long long value, int width);

// The pattern "yyyy/mm/dd hh:nn:ss": four-digit year, two-digit month, day,
// hour (24-hour clock), minute and second, e.g. "2008/05/01 13:45:00".
QString FormatDateTime(const QDateTime& dateTime);

} // namespace pinwright
