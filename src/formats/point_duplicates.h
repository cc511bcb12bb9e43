#pragma once

#include "formats/point.h"

#include <QStringList>
#include <memory>

namespace pinwright {

// Two points are the same place when their name, latitude and longitude
// texts are the same, compared exactly: the rule of every "add" of points.

// The incoming points that are not among `existing`, in their order; a point
// that came in earlier in the same list counts as existing too.
PointList PointsNotIn(const PointList& existing, PointList incoming);

// The places seen so far, for adding points one at a time by the rule of
// PointsNotIn: a point is new when neither the existing points nor a point
// taken before it have its place.
class KnownPlaces {
public:
    explicit KnownPlaces(const PointList& existing);
    ~KnownPlaces();
    KnownPlaces(const KnownPlaces&) = delete;
    KnownPlaces& operator=(const KnownPlaces&) = delete;

    // True when the place of the point is new; it is known from then on.
    bool takeIfNew(const Point& point);

private:
    struct Places;
    std::unique_ptr<Places> places_;
};

// True when some point holds the same name, latitude and longitude text as
// fields[0] to fields[2] of a line.
bool IsDuplicatePoint(const PointList& points, const QStringList& fields);

} // namespace pinwright
