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

PointList PointsNotIn(const PointList& existing, PointList incoming) {
    // A set, so that adding a long list to a long page asks each point in
    // constant time instead of scanning every point.
    QSet<PlaceKey> known;
    known.reserve(static_cast<qsizetype>(existing.size() + incoming.size()));
    for (const Point& point : existing)
        known.insert({point.name, point.latitude, point.longitude});
    PointList fresh;
    fresh.reserve(incoming.size());
    for (Point& point : incoming) {
        PlaceKey key{point.name, point.latitude, point.longitude};
        if (known.contains(key))
            continue;
        known.insert(std::move(key));
        fresh.push_back(std::move(point));
    }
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
