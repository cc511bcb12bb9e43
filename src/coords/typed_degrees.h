// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace pinwright {

// Reads a coordinate as people type it into a cell, in decimal degrees:
//   decimal degrees       35.681236, -139.7, +35, .5
//   three numbers         35/40/52.4, 35:40:52.4, 35 40 52.4, 35.40.52.4
//   marked                35°40'52.4", 35°40′52.4″, 35°40', 35°
//   Japanese marks        35度40分52.4秒, 35度40分, 35度
// Full-width digits, signs and marks read as their ASCII forms, and blanks
// around the text are ignored. A sign before the degrees belongs to the
// whole value (-35/30/0 is -35.5). Minutes and seconds must be below 60.
// Nothing for any other text, the empty text included; the range of
// latitudes and longitudes is the caller's to check.
std::optional<double> ReadTypedDegrees(const QString& text);

} // namespace pinwright
