// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/grid_tooltip.h"

#include "base/numeric_value.h"
#include "coords/datum.h"
#include "coords/dms_text.h"

namespace pinwright {

// Builds the grid's tooltip from a point's name and its coordinates, converted to another datum.
QString GridToolTipText(const QString& name, const QString& latitudeText,
                        const QString& longitudeText) {
    double lat = NumericValue(latitudeText);
    double lon = NumericValue(longitudeText);
    // Changes lat and lon in place, and works on the pair, so it has to come before either is
    // formatted.
    TransformDatum(lat, lon, QStringLiteral("JP"), QStringLiteral("BtoM"));
    const QString separator = QStringLiteral(":");
    return name + QStringLiteral("\r\n  ") + DegToDmsText(lat, separator) + QStringLiteral("  ") +
           DegToDmsText(lon, separator);
}

} // namespace pinwright
