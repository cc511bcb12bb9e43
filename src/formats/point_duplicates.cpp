#include "formats/point_duplicates.h"

#include <QHash>
#include <QSet>

namespace pinwright {

namespace {

struct PlaceKey {
    QString name;
    QString latitude;
    QString longitude;
    bool operator==(const PlaceKey&) const = default;
};

size_t qHash(const PlaceKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.name, key.latitude, key.longitude);
}

} // namespace

struct KnownPlaces::Places {
    QSet<PlaceKey> keys;
};

KnownPlaces::KnownPlaces(const PointList& existing) : places_(std::make_unique<Places>()) {
    // A set, so that adding a long list to a long page asks each point in
    // constant time instead of scanning every point.
    places_->keys.reserve(static_cast<qsizetype>(existing.size()));
    for (const Point& point : existing)
        places_->keys.insert({point.name, point.latitude, point.longitude});
}

KnownPlaces::~KnownPlaces() = default;

bool KnownPlaces::takeIfNew(const Point& point) {
    PlaceKey key{point.name, point.latitude, point.longitude};
    if (places_->keys.contains(key))
        return false;
    places_->keys.insert(std::move(key));
    return true;
}

PointList PointsNotIn(const PointList& existing, PointList incoming) {
    KnownPlaces known(existing);
    PointList fresh;
    fresh.reserve(incoming.size());
    for (Point& point : incoming)
        if (known.takeIfNew(point))
            fresh.push_back(std::move(point));
    return fresh;
}

bool IsDuplicatePoint(const PointList& points, const QStringList& fields) {
    if (fields.size() < 3)
        return false;
    for (const Point& point : points)
        if (point.name == fields[0] && point.latitude == fields[1] && point.longitude == fields[2])
            return true;
    return false;
}

} // namespace pinwright
