// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace pinwright {

// The degrees, minutes and seconds (to a tenth) of a value in degrees, of
// its magnitude, with seconds that round to 60 carried into the minutes and
// minutes into the degrees; `negative` when the value is below zero and some
// part is not zero, so that -0.00001 gives no sign.
struct DmsParts {
    bool negative = false;
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
};
DmsParts DegreeParts(double degrees);

// Degrees as degree–minute–second text. Degrees and minutes are the whole
// parts of the magnitude, seconds have one decimal with halves rounded up;
// seconds that round to 60.0 carry into the minute, and 60 minutes into
// the degree (35.016666 gives 35°1'0.0").
//   separator "/": 35/40/52.4      separator ",": 35,40,52.4
//   any other separator: 35°40'52.4"
// A negative value is the text of its magnitude after "-": -35.5 gives
// -35/30/0.0 and -0.5 gives -0/30/0.0; a value that rounds to all zeros has
// no sign. Degrees
// beyond the ±32767 that the device forms use still print their whole
// value; a value that is not finite gives the empty text.
QString DegToDmsText(double degrees, const QString& separator);

// Reads coordinate text into decimal degrees; 0 means "no coordinate".
// - With two or more ".", the dotted form 35.40.52.4 is read as 35/40/52.4.
// - The first of "/", " ", "-", ":" that occurs is the separator; the text
//   must split at it into exactly three non-empty fields, each a decimal
//   number as a whole (blanks around it allowed), giving
//   deg + min/60 + sec/3600; a "-" before the degrees makes the whole value
//   negative (-35/36/0 gives -35.6). Any other field count, an empty field or a
//   field that is not a number gives 0.
// - Text without any of them is read by its leading number (35.681236).
double ParseDegreeText(const QString& text);

// The same reading, but nothing for text that is no degree value: not one
// whole number, and not three whole numbers split by one separator.
std::optional<double> DegreeValueOfText(const QString& text);

} // namespace pinwright
