// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point.h" // kNewPointScale

namespace pinwright {

// Columns of the point grid. Column 0 holds the row number; columns 1 to 6
// are the point record that the page files store.
enum PointColumn : int {
    ColNo = 0,
    ColName = 1,
    ColLatitude = 2,
    ColLongitude = 3,
    ColScale = 4,
    ColDate = 5,
    ColSymbol = 6,
    PointColumnCount = 7,
};

} // namespace pinwright
