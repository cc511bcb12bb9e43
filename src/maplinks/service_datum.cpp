#include "maplinks/service_datum.h"

#include <optional>

namespace pinwright {

namespace {

struct ServiceMarker {
    QString marker;
    const char* datumKey;
    std::optional<double> lonOffset; // unset: the offset stays as it is
};

constexpr double kDefaultLonOffset = -0.00004;

} // namespace

ServiceDatum ServiceDatumOf(const QString& text, const QString& gooMapDomain) {
    const ServiceMarker markers[] = {
        {QStringLiteral("mapion"), "WGS", 0.0},
        {QStringLiteral("its-mo"), "JP", std::nullopt},
        {QStringLiteral("chizulog"), "JP", std::nullopt},
        {gooMapDomain, "JP", std::nullopt},
        {QStringLiteral("mapfan"), "JP", std::nullopt},
        {QStringLiteral("navitime"), "JP", std::nullopt},
        {QStringLiteral("livedoor"), "JP", std::nullopt},
    };
    ServiceDatum result{QStringLiteral("WGS"), kDefaultLonOffset};
    for (const ServiceMarker& entry : markers) {
        if (entry.marker.isEmpty() || !text.contains(entry.marker))
            continue;
        result.datumKey = QString::fromLatin1(entry.datumKey);
        if (entry.lonOffset)
            result.lonOffset = *entry.lonOffset;
    }
    return result;
}

} // namespace pinwright
