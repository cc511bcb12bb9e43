// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/datum.h"

#include <algorithm>
#include <cmath>

namespace pinwright {
namespace {

// The angle constant of the device formats: fifteen significant digits, not
// the full double value of pi. Results depend on it in the last digits.
constexpr double kPi = 3.14159265358979;
constexpr double kDegToRad = kPi / 180.0;

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84InverseF = 298.257223;

struct Datum {
    DatumId id;
    const char16_t* key;
    double a;          // semi-major axis, m
    double inverseF;   // inverse flattening
    double dX, dY, dZ; // shift from the datum to WGS84, m
};

constexpr Datum kDatums[] = {
    {DatumId::Tokyo, u"JP", 6377397.155, 299.152813, -146.414, 507.337, 680.507},
    {DatumId::Wgs84, u"WGS", kWgs84A, kWgs84InverseF, 0.0, 0.0, 0.0},
};

const Datum& DatumFor(DatumId id) {
    return id == DatumId::Tokyo ? kDatums[0] : kDatums[1];
}

} // namespace

std::optional<DatumId> DatumFromKey(const QString& key) {
    for (const Datum& datum : kDatums)
        if (key == QStringView(datum.key))
            return datum.id;
    return std::nullopt;
}

DatumDirection DatumDirectionFromText(const QString& direction) {
    return direction == u"BtoM" ? DatumDirection::FromWgs84 : DatumDirection::ToWgs84;
}

Status TransformDatum(double& lat, double& lon, const QString& datum, const QString& direction) {
    const std::optional<DatumId> id = DatumFromKey(datum);
    if (!id)
        return Status::failure(QStringLiteral("Transform Error 0"));
    TransformDatum(lat, lon, *id, DatumDirectionFromText(direction));
    return {};
}

namespace {

// The constants of one transformation, worked out once for any number of
// points.
struct Molodensky {
    double aS, fS, dX, dY, dZ, e2, da, df;
};

Molodensky MolodenskyFor(DatumId datum, DatumDirection direction) {
    const Datum* named = &DatumFor(datum);

    double aS = named->a, fS = 1.0 / named->inverseF;
    double aT = kWgs84A, fT = 1.0 / kWgs84InverseF;
    double dX = named->dX, dY = named->dY, dZ = named->dZ;
    if (direction == DatumDirection::FromWgs84) {
        std::swap(aS, aT);
        std::swap(fS, fT);
        dX = -dX;
        dY = -dY;
        dZ = -dZ;
    }
    return {aS, fS, dX, dY, dZ, 2 * fS - fS * fS, aT - aS, fT - fS};
}

inline void Transform(const Molodensky& t, double& lat, double& lon) {
    const double phi = lat * kDegToRad;
    const double lambda = lon * kDegToRad;

    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    const double w = std::sqrt(1 - t.e2 * sinPhi * sinPhi);
    const double n = t.aS / w;
    const double m = t.aS * (1 - t.e2) / (w * w * w);
    const double h = 0.0;

    const double dPhi = (-t.dX * sinPhi * cosLambda - t.dY * sinPhi * sinLambda + t.dZ * cosPhi +
                         t.da * n * t.e2 * sinPhi * cosPhi / t.aS +
                         t.df * (m / (1 - t.fS) + n * (1 - t.fS)) * sinPhi * cosPhi) /
                        (m + h);
    const double dLambda = (-t.dX * sinLambda + t.dY * cosLambda) / ((n + h) * cosPhi);

    const double newLat = (dPhi + phi) / kDegToRad;
    const double newLon = (dLambda + lambda) / kDegToRad;
    if (!std::isfinite(newLat) || !std::isfinite(newLon))
        return;
    lat = newLat;
    lon = newLon;
}

} // namespace

void TransformDatum(double& lat, double& lon, DatumId datum, DatumDirection direction) {
    Transform(MolodenskyFor(datum, direction), lat, lon);
}

void TransformDatum(std::span<double> lat, std::span<double> lon, DatumId datum,
                    DatumDirection direction) {
    const Molodensky t = MolodenskyFor(datum, direction);
    const std::size_t count = std::min(lat.size(), lon.size());
    for (std::size_t i = 0; i < count; ++i)
        Transform(t, lat[i], lon[i]);
}

} // namespace pinwright
