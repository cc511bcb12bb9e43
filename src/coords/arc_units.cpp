// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/arc_units.h"

#include "base/number_format.h"
#include "base/numeric_value.h"

#include <cmath>

namespace pinwright {

constexpr double kMillisecondsPerDegree = 3600000.0;
constexpr double kSecondsPerDegree = 3600.0;

QString DegToMsecText(double degrees) {
    return FormatFixed(std::floor(degrees * kMillisecondsPerDegree), 0);
}

double MsecTextToDeg(const QString& text) {
    return NumericValue(text) / kMillisecondsPerDegree;
}

QString DegToSecText(double degrees) {
    return FormatFixed(degrees * kSecondsPerDegree, 6);
}

} // namespace pinwright
