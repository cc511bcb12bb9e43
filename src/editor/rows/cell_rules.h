// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>
#include <QStringList>

namespace pinwright {

// What the point grid's checked cells accept. Each returns the text the
// cell stores, or a Japanese message saying why the typed text was refused
// (the cell then keeps its previous text).

// A latitude (−90 to 90) or longitude (−180 to 180) cell: decimal degrees
// or degree–minute–second text as ReadTypedDegrees reads it, stored as
// decimal degrees with six decimals (35度39分30.9秒 → 35.658583).
Result<QString> CheckedLatitudeText(const QString& typed);
Result<QString> CheckedLongitudeText(const QString& typed);

// A date cell: a date with or without its time, as the page files hold them
// (2008/05/01 13:45:00, 2008/05/01) and the other ways ReadDateTimeText
// reads, stored as YYYY/MM/DD hh:mm:ss. The empty text leaves the cell
// without a date; any other text is refused.
Result<QString> CheckedDateText(const QString& typed, int currentYear);

// The map symbol codes the devices know, as the default-symbol selector
// lists them ("0:家" … "6:なし"); the code is the leading digit.
const QStringList& SymbolEntries();

// A symbol cell: one of the codes 0 to 6, also typed full-width, as a
// number that rounds to one (2.6 → 3) or as a selector entry ("3:星" → 3);
// the empty text gives defaultSymbol. Any other text is refused.
Result<QString> CheckedSymbolText(const QString& typed, const QString& defaultSymbol);

} // namespace pinwright
