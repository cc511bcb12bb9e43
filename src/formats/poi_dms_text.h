// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace pinwright {

// Room for the longest text PoiDmsInto writes.
inline constexpr int kPoiDmsCapacity = 48;

// DegToDmsText(degrees, ",") written into `out` (room for kPoiDmsCapacity
// units) without a string of its own: the length, 0 for a value that is not
// finite, -1 for degrees too large for the room (DegToDmsText then).
int PoiDmsInto(char16_t* out, double degrees);

} // namespace pinwright
