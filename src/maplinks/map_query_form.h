// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// Reads the "?MAP=" form of a map address, in which the longitude follows an
// "E" and the latitude an "N", each as dotted degree–minute–second or
// decimal text (?MAP=E139.46.1.6N35.40.52.4). A value outside the degree
// ranges of coordinate_ranges.h is not taken: it is set to 0. Returns false,
// leaving lat and lon alone, when the text has no "?MAP=".
bool ReadMapQueryForm(const QString& text, double& lat, double& lon);

} // namespace pinwright
