// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point.h"

#include <QStringList>
#include <memory>

namespace pinwright {

// Two points are the same place when their names are the same text and
// their coordinates are the same texts or, read as numbers, at most
// kSamePlaceMeters apart: the rule of every "add" of points. A point that
// went to a device and comes back from its file keeps its name but may come
// back with its coordinates rounded or written another way.
inline constexpr double kSamePlaceMeters = 1.0;

bool IsSamePlace(const QString& name1, const QString& latitude1, const QString& longitude1,
                 const QString& name2, const QString& latitude2, const QString& longitude2);

// The incoming points that are not among `existing`, in their order; a point
// that came in earlier in the same list counts as existing too.
PointList PointsNotIn(const PointList& existing, PointList incoming);

// The places seen so far, for adding points one at a time by the rule of
// PointsNotIn: a point is new when neither the existing points nor a point
// taken before it are the same place (IsSamePlace).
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

// True when some point is the same place as the name, latitude and
// longitude in fields[0] to fields[2] of a line.
bool IsDuplicatePoint(const PointList& points, const QStringList& fields);

} // namespace pinwright
