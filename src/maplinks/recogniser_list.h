// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/recognition.h"

#include <span>

namespace pinwright {

// The recognisers of a pasted line, tried in this order: the site shapes,
// the exact coordinate texts, the several-pairs refusal and the classic
// reading last. Adding a site is adding its file and a line in this list.
std::span<const Recogniser> PastedLineRecognisers();

// The first answer of the list for one line; nothing when no recogniser
// took it.
std::optional<Recognition> RecognisePastedLine(const QString& line, const QString& gooMapDomain);

// Whether a reading's shape is the classic reading's, which guesses a point
// from the numbers of any text: not for text the user did not mean as a
// point, such as whatever is copied to the clipboard.
bool IsClassicShape(const QString& shape);

} // namespace pinwright
