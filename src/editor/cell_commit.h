#pragma once

#include <QString>

namespace pinwright {

// The text that the in-place editor stores into a grid cell when it closes,
// by column:
//   name           the typed text unchanged
//   latitude,
//   longitude      a number as "0.000000" (35.5 → 35.500000, .25 →
//                  0.250000); other text unchanged (35°40'52.4")
//   scale          the leading number rounded down to a whole number (12.7 →
//                  12, 123abc → 123, abc → 0)
//   date           text that reads as a date, a time or both in the pattern
//                  "yyyy/mm/dd hh:nn:ss" (2008/5/1 → 2008/05/01 00:00:00);
//                  other text unchanged
//   symbol         a leading number above 6 or below 0 keeps the cell's text
//                  (the edit is refused); empty text gives defaultSymbol; a
//                  number is then rounded to a whole number (2.6 → 3), other
//                  text stays
// Any other column keeps the cell's text. currentYear completes dates typed
// without a year.
QString CommittedCellText(int column, const QString& typed, const QString& cellText,
                          const QString& defaultSymbol, int currentYear);

} // namespace pinwright
