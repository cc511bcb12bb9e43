// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/classic_reading.h"

#include "coords/datum.h"
#include "maplinks/map_query_form.h"
#include "maplinks/marked_dms_text.h"
#include "maplinks/number_tokens.h"
#include "maplinks/service_datum.h"

namespace pinwright {

// Reads a coordinate pair from pasted text and brings it to WGS 84 where a service's datum
// applies. Marked degree text returns at once; otherwise the map query form is tried, then number
// tokens, and the service named in the text gives the offset and datum. Zero means "not found"
// throughout, which ReadClassicPoint() turns into nullopt.
GeoPoint ReadClassicCoordinates(const QString& text, const QString& gooMapDomain) {
    GeoPoint point;
    const QString marked = WithPlainDmsMarks(text);
    if (HasDmsMarks(marked)) {
        // Copied from a map page as it shows the point: no service rules.
        ReadDmsPair(marked, point.lat, point.lon);
        return point;
    }

    QString worked = text;
    if (!ReadMapQueryForm(worked, point.lat, point.lon)) {
        // Keeps the digit of "m2" out of the number tokens.
        worked.remove(QStringLiteral("m2"));
        ReadTokenCoordinates(CutNumberTokens(worked), point.lat, point.lon);
    }
    // A missing half must stay 0: the offset or the datum shift could make it look like a found
    // value.
    if (point.lat == 0 || point.lon == 0)
        return point;

    const ServiceDatum service = ServiceDatumOf(worked, gooMapDomain);
    // The offset is added before the transform, while the longitude is still in the service's
    // datum.
    point.lon += service.lonOffset;
    TransformDatum(point.lat, point.lon, service.datum, DatumDirection::ToWgs84);
    return point;
}

std::optional<GeoPoint> ReadClassicPoint(const QString& text, const QString& gooMapDomain) {
    const GeoPoint point = ReadClassicCoordinates(text, gooMapDomain);
    if (point.lat == 0 || point.lon == 0)
        return std::nullopt;
    return point;
}

} // namespace pinwright
