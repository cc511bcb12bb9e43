// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clock.h"

#include <QString>

namespace pinwright {

// 0 when the file was modified less than 10 seconds before or after the
// clock's present time; 1 otherwise, and 1 when its time cannot be read. A
// card that keeps an old file instead of the one just written shows so.
int IsStaleFile(const QString& path, const Clock& clock);

// The same as a truth value: the file was modified within those 10 seconds.
bool IsFreshFile(const QString& path, const Clock& clock);

} // namespace pinwright
