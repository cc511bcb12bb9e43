// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/duplicate_finder.h"

#include "coords/great_circle.h"
#include "formats/search_key.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace pinwright {

namespace {

struct Located {
    std::size_t index;
    double latitude;
    double longitude;
    QString nameKey;
};

std::optional<double> Degrees(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

using Cell = std::tuple<long long, long long, long long>;

struct CellHash {
    std::size_t operator()(const Cell& cell) const {
        return qHashMulti(0, std::get<0>(cell), std::get<1>(cell), std::get<2>(cell));
    }
};

// The cube of side `side` (metres) that holds the point's place on a sphere
// of the earth's radius. A chord is never longer than its arc, so two points
// within `side` along the surface lie in the same or neighbouring cubes.
Cell CellOf(double latitude, double longitude, double side) {
    const double lat = latitude * std::numbers::pi / 180.0;
    const double lon = longitude * std::numbers::pi / 180.0;
    const double x = kEarthRadiusMeters * std::cos(lat) * std::cos(lon);
    const double y = kEarthRadiusMeters * std::cos(lat) * std::sin(lon);
    const double z = kEarthRadiusMeters * std::sin(lat);
    return {static_cast<long long>(std::floor(x / side)),
            static_cast<long long>(std::floor(y / side)),
            static_cast<long long>(std::floor(z / side))};
}

class Groups {
public:
    explicit Groups(std::size_t count) : parent_(count) {
        std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    }
    std::size_t root(std::size_t i) {
        while (parent_[i] != i) {
            parent_[i] = parent_[parent_[i]];
            i = parent_[i];
        }
        return i;
    }
    void join(std::size_t a, std::size_t b) {
        a = root(a);
        b = root(b);
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<std::size_t> parent_;
};

} // namespace

std::vector<DuplicateGroup> FindDuplicateGroups(const PointList& points,
                                                const DuplicateRule& rule) {
    // A tiny distance would make the cubes too many to count; below a
    // centimetre "the same place" is what is meant anyway.
    const double side = std::max(rule.withinMeters, 0.01);
    std::vector<Located> located;
    located.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<double> lat = Degrees(points[i].latitude);
        const std::optional<double> lon = Degrees(points[i].longitude);
        if (!lat || !lon || std::abs(*lat) > 90.0)
            continue;
        located.push_back({i, *lat, *lon, rule.sameName ? SearchKey(points[i].name) : QString()});
    }

    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells;
    cells.reserve(located.size());
    for (std::size_t k = 0; k < located.size(); ++k)
        cells[CellOf(located[k].latitude, located[k].longitude, side)].push_back(k);

    Groups groups(located.size());
    for (std::size_t k = 0; k < located.size(); ++k) {
        const Located& a = located[k];
        const auto [cx, cy, cz] = CellOf(a.latitude, a.longitude, side);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                for (long long dz = -1; dz <= 1; ++dz) {
                    const auto found = cells.find({cx + dx, cy + dy, cz + dz});
                    if (found == cells.end())
                        continue;
                    for (const std::size_t other : found->second) {
                        if (other <= k)
                            continue; // each pair once
                        const Located& b = located[other];
                        if (rule.sameName && a.nameKey != b.nameKey)
                            continue;
                        if (GreatCircleMeters(a.latitude, a.longitude, b.latitude, b.longitude) <=
                            rule.withinMeters)
                            groups.join(k, other);
                    }
                }
    }

    // The root of each group is its first member, so the groups come out in
    // the order of their first points.
    std::map<std::size_t, DuplicateGroup> byRoot;
    for (std::size_t k = 0; k < located.size(); ++k)
        byRoot[groups.root(k)].push_back(located[k].index);
    std::vector<DuplicateGroup> result;
    for (auto& [root, members] : byRoot)
        if (members.size() > 1)
            result.push_back(std::move(members));
    return result;
}

} // namespace pinwright
