// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// A scale bar: a round length of ground and the pixels it spans.
struct ScaleBar {
    double metres = 0;
    double pixels = 0;
    QString text; // "500 m", "2 km"
};

// The longest round length (1, 2 or 5 times a power of ten metres) that
// spans no more than `maxPixels` at `metresPerPixel`.
ScaleBar ChooseScaleBar(double metresPerPixel, double maxPixels);

} // namespace pinwright
