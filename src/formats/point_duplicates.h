#pragma once

#include "formats/point.h"

#include <QStringList>

namespace pinwright {

// Two points are the same place when their name, latitude and longitude
// texts are the same, compared exactly: the rule of every "add" of points.

// The incoming points that are not among `existing`, in their order; a point
// that came in earlier in the same list counts as existing too.
PointList PointsNotIn(const PointList& existing, PointList incoming);

// True when some point holds the same name, latitude and longitude text as
// fields[0] to fields[2] of a line.
bool IsDuplicatePoint(const PointList& points, const QStringList& fields);

} // namespace pinwright
