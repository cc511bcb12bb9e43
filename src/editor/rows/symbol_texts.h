// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// What the grid's symbol column shows for a stored symbol code: the code
// with its name as the default-symbol selector lists it ("3" → "3:星"). Any
// other text is shown as it is. Only the display changes; the cell, the
// files and the copied rows keep the bare code.
QString SymbolDisplayText(const QString& code);

// The symbol code 0 to 6 of a stored text, or -1 when it is none.
int SymbolCode(const QString& code);

} // namespace pinwright
