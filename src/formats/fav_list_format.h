#pragma once

#include "formats/point_format.h"

#include <memory>

namespace pinwright {

// The BZN-350 FavList.txt ("favlist"): written only, byte for byte as the
// editor's BZN-350 export (Shift-JIS, LF).
std::unique_ptr<PointFormat> MakeFavListFormat();

} // namespace pinwright
