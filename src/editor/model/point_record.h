#pragma once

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

// Scale given to every new point.
inline constexpr int kNewPointScale = 6259;

} // namespace pinwright
