// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "coords/datum.h"

#include <QString>

namespace pinwright {

// The datum in which a map service writes coordinates, and the longitude
// correction its addresses need, known from the service's name in the text.
struct ServiceDatum {
    DatumId datum = DatumId::Wgs84;
    double lonOffset = 0; // degrees added to the longitude
};

// Looks for the service names, case-sensitively, in this order: "mapion",
// "its-mo", "chizulog", the goo map service's domain, "mapfan", "navitime",
// "livedoor". Each name found sets its datum over an earlier one; only
// "mapion" drops the offset of −0.00004°. An empty goo domain matches
// nothing.
ServiceDatum ServiceDatumOf(const QString& text, const QString& gooMapDomain);

} // namespace pinwright
