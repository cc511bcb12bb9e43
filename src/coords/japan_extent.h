// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pinwright {

// The extent of Japan that the navigation device shows: 20°–46° north,
// 122°–154° east, bounds included. A point outside it is kept, with a
// warning: the device cannot show it.
inline bool IsInJapanExtent(double latitude, double longitude) {
    return latitude >= 20 && latitude <= 46 && longitude >= 122 && longitude <= 154;
}

} // namespace pinwright
