// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/geo_uri.h"
#include "maplinks/site_recognisers.h"

namespace pinwright {

// A "geo:" address (RFC 5870) pasted on its own: ";crs=wgs84", ";u=" and an
// altitude allowed; a "?q=lat,lon(label)" pin wins over the path. Another
// coordinate system, or a malformed address, is named as having no point
// rather than left to a guess from its numbers.
std::optional<Recognition> RecogniseGeoUri(const PastedText& pasted) {
    const QString text = pasted.text.trimmed();
    if (!IsGeoUri(text))
        return std::nullopt;
    const QString source = QStringLiteral("geo: アドレス");
    const Result<GeoUriPin> pin = ReadGeoUriPin(text);
    if (!pin.ok())
        return NoPointRecognised("geo: refused", source, pin.errorText());
    if (pin->fromQuery)
        return PointRecognised(pin->point, "geo: ?q= pin", source,
                               QStringLiteral("geo: アドレスのピン"), pin->label);
    if (auto found =
            PointRecognised(pin->point, "geo: path", source, QStringLiteral("geo: アドレスの地点")))
        return found;
    return NoPointRecognised("geo: 0,0", source,
                             QStringLiteral("geo: アドレス: 緯度経度がありません"));
}

} // namespace pinwright
