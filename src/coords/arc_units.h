// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// Degrees as whole milliseconds of arc: degrees × 3 600 000 rounded toward
// negative infinity, no decimals or grouping (35.0 gives "126000000",
// -0.0000001 gives "-1"). A value that is not finite gives the empty text.
QString DegToMsecText(double degrees);

// Milliseconds of arc to degrees: the leading number of the text (see
// NumericValue; 0 when there is none) divided by 3 600 000.
double MsecTextToDeg(const QString& text);

// Degrees as seconds of arc with exactly six decimals, rounded
// (35.0 gives "126000.000000").
QString DegToSecText(double degrees);

} // namespace pinwright
