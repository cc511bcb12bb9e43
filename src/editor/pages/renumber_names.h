// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/grid.h"

#include <QString>

namespace pinwright {

enum class RenumberMode { Add, Remove };

// A name is numbered when its first three characters are ASCII digits; the
// number is those three digits, and a blank after them belongs to it.
//   Add:    row written with at least three digits and a blank, before the
//           name without its number ("Tokyo", "015 Osaka" and "015Kyoto" in
//           rows 1 to 3 give "001 Tokyo", "002 Osaka", "003 Kyoto"; row 1000
//           gives "1000 Tokyo")
//   Remove: the name without its number ("001 Tokyo" → "Tokyo", "2008年" →
//           "8年"); other names unchanged
QString RenumberedName(const QString& name, int row, RenumberMode mode);

// Renumbers the names of every data row of the grid; nothing else changes.
void RenumberGridNames(Grid& grid, RenumberMode mode);

} // namespace pinwright
