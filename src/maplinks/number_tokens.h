// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace pinwright {

// Number tokens of pasted text: 11 slots, of which the scan fills slots 0
// to 9 at most. Digits are appended to the current slot; a "." only when the
// slot already holds two characters or more; each of the separators
// , & _ @ / ? and the blank moves to the next slot, and the tenth separator
// ends the scan. Every other character is skipped.
inline constexpr int kNumberTokenSlots = 11;
using NumberTokens = std::array<QString, kNumberTokenSlots>;
NumberTokens CutNumberTokens(const QString& text);

// Every number token of the text cut by the same rules, with no limit on
// their count: for finding how many pairs a text holds.
std::vector<QString> AllNumberTokens(const QString& text);

// Classifies every slot by the coordinate ranges, in degrees or in
// milliseconds of arc; a later slot in a range replaces an earlier value.
// lat and lon that no slot sets keep their values.
void ReadTokenCoordinates(const NumberTokens& tokens, double& lat, double& lon);

} // namespace pinwright
