#include "formats/point.h"

#include "base/number_format.h"
#include "base/numeric_value.h"

#include <cmath>

namespace pinwright {

double LatitudeOf(const Point& point) {
    return NumericValue(point.latitude);
}

double LongitudeOf(const Point& point) {
    return NumericValue(point.longitude);
}

int SymbolOf(const Point& point) {
    const double value = NumericValue(point.symbol);
    return std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0;
}

Point MakePoint(const QString& name, double latitude, double longitude, const QDateTime& date,
                int symbol) {
    Point point;
    point.name = name;
    point.latitude = FormatFixed(latitude, 6);
    point.longitude = FormatFixed(longitude, 6);
    point.scale = QString::number(kNewPointScale);
    point.date = FormatDateTime(date);
    point.symbol = QString::number(symbol);
    return point;
}

} // namespace pinwright
