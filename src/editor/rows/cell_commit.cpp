// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/cell_commit.h"

#include "base/number_format.h"
#include "base/numeric_value.h"
#include "editor/model/point_record.h"
#include "editor/rows/cell_rules.h"

#include <cmath>

namespace pinwright {

namespace {

// Turns the text typed into a grid cell into the text to store, choosing the treatment by column.
// Coordinates, dates and symbols go to the checks of cell_rules, which can refuse them; a name or
// a scale is never refused.
QString WholeScale(const QString& typed) {
    // + 0.0 turns a negative zero into zero, so "-0.5" gives "-1" and "-0" gives "0".
    const double scale = std::floor(NumericValue(typed)) + 0.0;
    // The 'f' format keeps a large scale out of exponent form: 2500000 stays "2500000" and does
    // not become "2.5e+06".
    return QString::number(scale, 'f', 0);
}

} // namespace

Result<QString> CommittedCellText(int column, const QString& typed, const QString& cellText,
                                  const QString& defaultSymbol, int currentYear) {
    switch (column) {
    case ColName:
        return typed;
    case ColLatitude:
        return CheckedLatitudeText(typed);
    case ColLongitude:
        return CheckedLongitudeText(typed);
    case ColScale:
        return WholeScale(typed);
    case ColDate:
        return CheckedDateText(typed, currentYear);
    case ColSymbol:
        return CheckedSymbolText(typed, defaultSymbol);
    default:
        return cellText;
    }
}

} // namespace pinwright
