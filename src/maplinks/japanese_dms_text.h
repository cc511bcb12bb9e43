// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>

namespace pinwright {

// Degree–minute–second text as Japanese pages write it:
// "北緯35度40分52.4秒 東経139度46分1.6秒", "35度40分52.4秒", also with
// full-width digits, and 35°40′52.4″N written with prime marks. Each value
// is a latitude or a longitude by its word (北緯, 南緯, 東経, 西経) or letter
// (N, S, E, W), otherwise by its size (over 90 only a longitude), so either
// order is read. Degrees alone ("北緯35.681236度") need the word. The text
// gives no datum; it is taken as WGS 84.
std::optional<GeoPoint> ReadJapaneseDmsText(const QString& text);

} // namespace pinwright
