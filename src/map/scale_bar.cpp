// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/scale_bar.h"

#include <cmath>

namespace pinwright {

ScaleBar ChooseScaleBar(double metresPerPixel, double maxPixels) {
    ScaleBar bar;
    if (!(metresPerPixel > 0) || !(maxPixels > 0))
        return bar;
    const double most = metresPerPixel * maxPixels;
    double power = std::pow(10.0, std::floor(std::log10(most)));
    double length = power;
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= most) {
            length = step * power;
            break;
        }
    bar.metres = length;
    bar.pixels = length / metresPerPixel;
    bar.text = length >= 1000 ? QStringLiteral("%1 km").arg(length / 1000)
                              : QStringLiteral("%1 m").arg(length);
    return bar;
}

} // namespace pinwright
