// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace pinwright {

// A number given on the command line: a whole decimal number, optionally in
// exponent form, read to the nearest double, so that any double printed
// with 17 significant digits reads back exactly. Blanks around it are
// allowed; anything else, and values that are not finite, give nothing.
std::optional<double> ParseExactDouble(const QString& text);

// The C format "%.9f": nine decimals, "." as the decimal point.
QString FormatNineDecimals(double value);

} // namespace pinwright
