// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_numbers.h"

#include <cmath>

namespace pinwright {

std::optional<double> ParseExactDouble(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatNineDecimals(double value) {
    // QString::asprintf formats in the C locale whatever the process locale.
    return QString::asprintf("%.9f", value);
}

} // namespace pinwright
