#include "editor/cell_commit.h"

#include "base/date_text.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "editor/model/point_record.h"

#include <cmath>

namespace pinwright {

namespace {

constexpr double kLowestSymbol = 0;
constexpr double kHighestSymbol = 6;

// A text that is a number as a whole, written with `decimals` decimals;
// any other text as it is.
QString FormattedIfNumber(const QString& text, int decimals) {
    const std::optional<double> value = WholeNumberValue(text);
    return value ? FormatFixed(*value, decimals) : text;
}

QString WholeScale(const QString& typed) {
    // + 0.0 turns a negative zero into zero, so "-0.5" gives "-1" and "-0" gives "0".
    const double scale = std::floor(NumericValue(typed)) + 0.0;
    return QString::number(scale, 'f', 0);
}

QString DateText(const QString& typed, int currentYear) {
    const std::optional<QDateTime> dateTime = ReadDateTimeText(typed, currentYear);
    return dateTime ? FormatDateTime(*dateTime) : typed;
}

QString SymbolText(const QString& typed, const QString& cellText, const QString& defaultSymbol) {
    QString symbol = typed;
    const double value = NumericValue(symbol);
    if (value > kHighestSymbol || value < kLowestSymbol)
        symbol = cellText;
    if (symbol.isEmpty())
        symbol = defaultSymbol;
    return FormattedIfNumber(symbol, 0);
}

} // namespace

QString CommittedCellText(int column, const QString& typed, const QString& cellText,
                          const QString& defaultSymbol, int currentYear) {
    switch (column) {
    case ColName:
        return typed;
    case ColLatitude:
    case ColLongitude:
        return FormattedIfNumber(typed, 6);
    case ColScale:
        return WholeScale(typed);
    case ColDate:
        return DateText(typed, currentYear);
    case ColSymbol:
        return SymbolText(typed, cellText, defaultSymbol);
    default:
        return cellText;
    }
}

} // namespace pinwright
