// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/service_datum.h"

#include <optional>

namespace pinwright {

namespace {

struct ServiceMarker {
    QString marker;
    DatumId datum;
    std::optional<double> lonOffset; // unset: the offset stays as it is
};

constexpr double kDefaultLonOffset = -0.00004;

} // namespace

ServiceDatum ServiceDatumOf(const QString& text, const QString& gooMapDomain) {
    const ServiceMarker markers[] = {
        {QStringLiteral("mapion"), DatumId::Wgs84, 0.0},
        {QStringLiteral("its-mo"), DatumId::Tokyo, std::nullopt},
        {QStringLiteral("chizulog"), DatumId::Tokyo, std::nullopt},
        {gooMapDomain, DatumId::Tokyo, std::nullopt},
        {QStringLiteral("mapfan"), DatumId::Tokyo, std::nullopt},
        {QStringLiteral("navitime"), DatumId::Tokyo, std::nullopt},
        {QStringLiteral("livedoor"), DatumId::Tokyo, std::nullopt},
    };
    ServiceDatum result{DatumId::Wgs84, kDefaultLonOffset};
    for (const ServiceMarker& entry : markers) {
        if (entry.marker.isEmpty() || !text.contains(entry.marker))
            continue;
        result.datum = entry.datum;
        if (entry.lonOffset)
            result.lonOffset = *entry.lonOffset;
    }
    return result;
}

} // namespace pinwright
