// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/mapcode_lookup.h"

#include "base/number_format.h"
#include "base/shift_jis.h"
#include "coords/datum.h"
#include "maplinks/mapcode_page.h"

namespace pinwright {

MapcodeLookup::MapcodeLookup(HttpClient& http, QString host)
    : http_(http), host_(std::move(host)) {}

QString MapcodeLookup::addressFor(double lat, double lon) const {
    // The formatted numbers hold only digits, "." and "-": nothing to escape.
    return QStringLiteral("http://") + host_ +
           QStringLiteral("/f/mmail/send_mobile/SendMobile_map.html?lon=") + FormatFixed(lon, 6) +
           QStringLiteral("&lat=") + FormatFixed(lat, 6);
}

QString MapcodeLookup::requestAddressFor(double lat, double lon) const {
    // The service takes WGS 84, the editor's own datum.
    TransformDatum(lat, lon, DatumId::Wgs84, DatumDirection::FromWgs84);
    return addressFor(lat, lon);
}

std::optional<QString> MapcodeLookup::MapcodeOfReply(const Result<HttpReply>& reply) {
    // Any status will do: the page decides by its "find" field alone.
    if (!reply)
        return std::nullopt;
    return CutMapcodeFromPage(DecodeShiftJis(reply->body));
}

std::optional<QString> MapcodeLookup::lookUp(double lat, double lon) {
    return MapcodeOfReply(http_.get(requestAddressFor(lat, lon)));
}

} // namespace pinwright
