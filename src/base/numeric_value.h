// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace pinwright {

// The value of the decimal number at the start of a text, as cells and
// tokens are read everywhere in the editor: leading blanks (spaces and tabs)
// are skipped, then an optional sign, digits, and an optional "." with more
// digits ("12", "-3.5", ".25", "7." are numbers). Reading stops at the first
// other character, so "12.7km" gives 12.7 and "1e3" gives 1. Text that does
// not begin with a number ("", "abc", "-", ".") gives 0, and so does a digit
// run too long for a double.
double NumericValue(const QString& text);

// The value of a text that is, as a whole, one decimal number in the same
// form (blanks allowed around it); nothing when it is anything else
// ("", " ", "4x", "1.2.3").
std::optional<double> WholeNumberValue(const QString& text);

} // namespace pinwright
