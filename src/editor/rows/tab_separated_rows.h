// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/rows/row_operations.h"

#include <QDateTime>
#include <QString>

namespace pinwright {

// Points as tab-separated text, the form spreadsheets put on and take from
// the system clipboard: one line per point with the fields name, latitude,
// longitude, date and symbol. A field holding a tab, a line end or a double
// quote is written in double quotes with its quotes doubled, as spreadsheets
// do.

// The held rows (grid columns 1 to 6) as such text, each line ended by LF.
QString TabSeparatedRows(const HeldRows& rows);

// The points of such text as held rows (grid columns 1 to 6), in order.
// Lines whose latitude or longitude is not a coordinate (a header line,
// words, a value out of range) are skipped, and so are blank lines; a line
// needs at least the three fields name, latitude and longitude. A date that
// does not read as one gives `now`; a missing or unknown symbol gives
// `defaultSymbol`; the scale is the one of new points. Names are made
// storable as a typed cell is (a comma becomes "，", a line break or a tab
// a blank). No line with a point gives no rows.
HeldRows RowsFromTabSeparatedText(const QString& text, const QDateTime& now,
                                  const QString& defaultSymbol);

} // namespace pinwright
