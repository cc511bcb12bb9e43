// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>

namespace pinwright {

// The text that the in-place editor stores into a grid cell when it closes,
// by column:
//   name           the typed text unchanged
//   latitude,
//   longitude      decimal degrees or degree–minute–second text within
//                  range, as "0.000000" (35.5 → 35.500000, 35°40'52.4" →
//                  35.681222); other text is refused (CheckedLatitudeText)
//   scale          the leading number rounded down to a whole number (12.7 →
//                  12, 123abc → 123, abc → 0)
//   date           text that reads as a date, a time or both in the pattern
//                  "yyyy/mm/dd hh:nn:ss" (2008/5/1 → 2008/05/01 00:00:00);
//                  other text unchanged
//   symbol         a code 0 to 6 (2.6 → 3, "3:星" → 3); empty text gives
//                  defaultSymbol; other text is refused (CheckedSymbolText)
// Any other column keeps the cell's text. A refusal carries the message for
// the user, and the cell keeps its text. currentYear completes dates typed
// without a year.
Result<QString> CommittedCellText(int column, const QString& typed, const QString& cellText,
                                  const QString& defaultSymbol, int currentYear);

} // namespace pinwright
