// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point.h"

#include <cstddef>
#include <vector>

namespace pinwright {

// Which points count as duplicates of each other.
struct DuplicateRule {
    // Two points at most this far apart along the earth's surface (metres).
    double withinMeters = 30.0;
    // True: they must also share a name (compared as SearchKey compares, so
    // width and kana do not matter). False: nearness alone.
    bool sameName = true;
};

// One group of duplicates: indexes into the searched list, ascending.
using DuplicateGroup = std::vector<std::size_t>;

// The groups of points that are duplicates of each other by `rule`: points
// linked by a chain of duplicate pairs form one group; a point without a
// duplicate is in none. Points whose latitude or longitude is empty or not
// a number are left out. Groups come in the order of their first point.
// The points are bucketed in cubes of the rule's distance around the
// earth's centre, so each point is compared only with its neighbours: the
// work grows with the number of points, not with its square, and the 180th
// meridian and the poles need no special case.
std::vector<DuplicateGroup> FindDuplicateGroups(const PointList& points, const DuplicateRule& rule);

} // namespace pinwright
