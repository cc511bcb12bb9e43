// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point_format.h"

#include <memory>

namespace pinwright {

// The point list ("txt"): the page-file line format, read in Shift-JIS or
// UTF-8 (detected, so that what `pinwright-cli page` prints reads back
// unchanged) and written in Shift-JIS with LF, byte for byte as the pages.
std::unique_ptr<PointFormat> MakePointListFormat();

} // namespace pinwright
