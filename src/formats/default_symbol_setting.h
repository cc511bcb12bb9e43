// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The symbol the editor gives new points, as the program folder's
// pinwright.ini sets it: the leading number of its second line rounded to a
// whole number (an empty or missing line gives 0), or 3, the first run's
// setting, when there is no such file yet. Only read: no file is created.
int DefaultSymbolOfProgramFolder(const QString& programFolder);

} // namespace pinwright
