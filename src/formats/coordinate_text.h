// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace pinwright {

// A latitude or longitude written in a cell: decimal degrees ("35.681236",
// "-0.5"), degrees with a hemisphere ("35.681236N"), degrees, minutes and
// seconds with marks ("35°40'52.4\"N", "N35°40′52.4″", "北緯35度40分52.4秒",
// full-width digits too) or separated by slashes ("35/40/52.4"). S, W, 南緯
// and 西経 make it negative. Nothing when the text is none of these, or when
// minutes or seconds are 60 or more.
std::optional<double> ReadCoordinateText(const QString& text);

} // namespace pinwright
