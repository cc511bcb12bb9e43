// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/point_duplicates.h"

#include "coords/great_circle.h"

#include <QHash>
#include <cmath>
#include <optional>

namespace pinwright {

namespace {

// Stricter than LatitudeOf and LongitudeOf: the whole trimmed text must be a finite number, so
// "35.1N" gives nothing instead of 35.1.
std::optional<double> Degrees(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool NearEnough(const QString& latitude1, const QString& longitude1, const QString& latitude2,
                const QString& longitude2) {
    const std::optional<double> lat1 = Degrees(latitude1);
    const std::optional<double> lon1 = Degrees(longitude1);
    const std::optional<double> lat2 = Degrees(latitude2);
    const std::optional<double> lon2 = Degrees(longitude2);
    if (!lat1 || !lon1 || !lat2 || !lon2)
        return false;
    return GreatCircleMeters(*lat1, *lon1, *lat2, *lon2) <= kSamePlaceMeters;
}

struct Place {
    QString latitude;
    QString longitude;
};

} // namespace

bool IsSamePlace(const QString& name1, const QString& latitude1, const QString& longitude1,
                 const QString& name2, const QString& latitude2, const QString& longitude2) {
    if (name1 != name2)
        return false;
    // Equal texts must be tried before numbers: this is the only way coordinates that are not
    // numbers, such as two empty ones, can match.
    if (latitude1 == latitude2 && longitude1 == longitude2)
        return true;
    // For example, latitudes 0.000005 degrees apart on one meridian are about 0.56 m apart and
    // match; 0.00001 degrees is about 1.1 m and does not.
    return NearEnough(latitude1, longitude1, latitude2, longitude2);
}

// The places known under each name, so that adding a long list to a long
// page compares each point only with the points of its name instead of
// scanning every point.
struct KnownPlaces::Places {
    QHash<QString, std::vector<Place>> byName;
};

KnownPlaces::KnownPlaces(const PointList& existing) : places_(std::make_unique<Places>()) {
    places_->byName.reserve(static_cast<qsizetype>(existing.size()));
    for (const Point& point : existing)
        places_->byName[point.name].push_back({point.latitude, point.longitude});
}

// Defined here because unique_ptr needs the complete Places to delete it, and the header only
// declares that type.
KnownPlaces::~KnownPlaces() = default;

bool KnownPlaces::takeIfNew(const Point& point) {
    // An unseen name gets an empty list here, so its first point always passes the loop and is
    // stored.
    std::vector<Place>& places = places_->byName[point.name];
    for (const Place& place : places)
        if (IsSamePlace(point.name, point.latitude, point.longitude, point.name, place.latitude,
                        place.longitude))
            return false;
    // Only accepted places are stored, so matches do not chain: with points of one name at 0, 0.8
    // and 1.6 m along a line, the second is refused and the third, compared with the first alone,
    // is taken.
    places.push_back({point.latitude, point.longitude});
    return true;
}

PointList PointsNotIn(const PointList& existing, PointList incoming) {
    KnownPlaces known(existing);
    PointList fresh;
    fresh.reserve(incoming.size());
    // takeIfNew must run before the move, as it reads the point's texts and keeps its own copies
    // of the coordinates.
    for (Point& point : incoming)
        if (known.takeIfNew(point))
            fresh.push_back(std::move(point));
    return fresh;
}

// Scans the whole list at each call; for many points KnownPlaces avoids that.
bool IsDuplicatePoint(const PointList& points, const QStringList& fields) {
    if (fields.size() < 3)
        return false;
    for (const Point& point : points)
        if (IsSamePlace(point.name, point.latitude, point.longitude, fields[0], fields[1],
                        fields[2]))
            return true;
    return false;
}

} // namespace pinwright
