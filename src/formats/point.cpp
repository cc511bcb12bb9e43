// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/point.h"

#include "base/number_format.h"
#include "base/numeric_value.h"
#include "coords/datum.h"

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
    // A value no int can hold is no symbol the device knows.
    if (!std::isfinite(value) || value <= -2147483648.0 || value >= 2147483648.0)
        return 0;
    // The range check must come first, since casting a double that does not fit an int is
    // undefined. The fraction is dropped toward zero: 12.9 gives 12 and -0.5 gives 0.
    return static_cast<int>(std::trunc(value));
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

// Nothing in the point records its datum, so call this once per point: a second call would shift
// it again. The coordinates pass through numbers, so a text without a leading number is shifted as
// 0 and its own text is lost.
void ShiftTokyoToWgs84(Point& point) {
    double latitude = LatitudeOf(point);
    double longitude = LongitudeOf(point);
    TransformDatum(latitude, longitude, DatumId::Tokyo, DatumDirection::ToWgs84);
    point.latitude = FormatFixed(latitude, 6);
    point.longitude = FormatFixed(longitude, 6);
}

} // namespace pinwright
