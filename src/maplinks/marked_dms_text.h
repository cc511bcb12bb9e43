// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The copy of pasted text in which the URL-escaped degree sign ("%C2%B0"),
// double quote ("%22") and the typographic apostrophe (U+2019) are replaced
// by the plain marks.
QString WithPlainDmsMarks(const QString& text);

// True when the text holds a degree sign, an apostrophe and a double quote.
bool HasDmsMarks(const QString& text);

// Reads up to two degree–minute–second values marked as 35°40'52.4" from the
// text. Each value is recognised by its range alone (latitude 25°–48°,
// longitude 125°–150°) and sets lat or lon; a value that cannot be read
// leaves both as they were.
void ReadDmsPair(const QString& text, double& lat, double& lon);

} // namespace pinwright
