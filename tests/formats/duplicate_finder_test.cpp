// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/duplicate_finder.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Checks FindDuplicateGroups with single pairs, with a short list whose neighbours form a chain,
// and with a large grid. The points are built from texts, so empty and non-numeric coordinates go
// in the same way as good ones. Groups come back as lists of indices into the point list and are
// compared exactly, order included. The options in braces are the distance in metres and whether
// the names must match too.
Point At(const char* name, const char* latitude, const char* longitude) {
    Point point;
    point.name = QString::fromUtf8(name);
    point.latitude = QString::fromUtf8(latitude);
    point.longitude = QString::fromUtf8(longitude);
    point.symbol = QStringLiteral("3");
    return point;
}

// Each pair is searched twice, once under each rule. Two different names 10 m apart, for example,
// expect no group by name and distance but the group {0, 1} by distance alone.
struct PairCase {
    const char* what;
    Point a;
    Point b;
    bool sameNameRule; // duplicates when the name must match too
    bool nearRule;     // duplicates by nearness alone
};

} // namespace

// Pairs near and far around Tokyo station (35.681236, 139.767125); 0.000225
// degrees of latitude are 25 m, 0.00009 are 10 m, 0.000279 are 31 m.
TEST(DuplicateFinder, NearAndFarPairs) {
    // Longitudes need care in two rows. 179.9999 and -179.9999 lie 0.0002 degrees apart, though a
    // plain subtraction gives 359.9998. At latitude 90 the longitudes 0 and 135 are the same
    // place.
    const PairCase cases[] = {
        {"same name 25 m apart", At("東京駅", "35.681236", "139.767125"),
         At("東京駅", "35.681461", "139.767125"), true, true},
        {"same name, other width and kana, 25 m", At("ﾄｳｷｮｳｴｷ", "35.681236", "139.767125"),
         At("とうきょうえき", "35.681461", "139.767125"), true, true},
        {"different names 10 m apart", At("東京駅", "35.681236", "139.767125"),
         At("丸の内口", "35.681326", "139.767125"), false, true},
        {"same name 31 m apart", At("東京駅", "35.681236", "139.767125"),
         At("東京駅", "35.681515", "139.767125"), false, false},
        {"same name 29.8 m east", At("東京駅", "35.681236", "139.767125"),
         At("東京駅", "35.681236", "139.767455"), true, true},
        {"across the 180th meridian, 22 m", At("A", "0", "179.9999"), At("A", "0", "-179.9999"),
         true, true},
        {"at the pole", At("極", "90", "0"), At("極", "90", "135"), true, true},
        {"empty coordinates", At("東京駅", "", ""), At("東京駅", "", ""), false, false},
        {"one without coordinates", At("東京駅", "35.681236", "139.767125"),
         At("東京駅", "", "139.767125"), false, false},
        {"not numbers", At("X", "abc", "def"), At("X", "abc", "def"), false, false},
        {"far apart", At("東京駅", "35.681236", "139.767125"),
         At("東京駅", "34.702485", "135.495951"), false, false},
    };
    for (const PairCase& c : cases) {
        const PointList points{c.a, c.b};
        const std::vector<DuplicateGroup> expected =
            c.sameNameRule ? std::vector<DuplicateGroup>{{0, 1}} : std::vector<DuplicateGroup>{};
        // The 30 m limit is tested from both sides: 0.00033 degrees of longitude at this latitude
        // is 29.8 m and counts, 31 m does not.
        EXPECT_EQ(FindDuplicateGroups(points, {30.0, true}), expected) << c.what;
        const std::vector<DuplicateGroup> expectedNear =
            c.nearRule ? std::vector<DuplicateGroup>{{0, 1}} : std::vector<DuplicateGroup>{};
        EXPECT_EQ(FindDuplicateGroups(points, {30.0, false}), expectedNear) << c.what;
    }
}

TEST(DuplicateFinder, ChainsFormOneGroupAndGroupsComeInTheOrderOfTheirFirstPoint) {
    const PointList points{
        At("B", "35.000000", "135.000000"), // 0: alone
        At("A", "36.000000", "136.000000"), // 1
        At("C", "35.100000", "135.100000"), // 2
        At("A", "36.000200", "136.000000"), // 3: 22 m from 1
        At("C", "35.100000", "135.100000"), // 4: the same place as 2
        At("A", "36.000400", "136.000000"), // 5: 22 m from 3, 44 m from 1
        At("B", "35.500000", "135.000000"), // 6: same name, far away
    };
    // Points 1 and 5 are 44 m apart but share a group because point 3 lies within reach of both.
    // {1, 3, 5} comes first since 1 is less than 2.
    const std::vector<DuplicateGroup> expected{{1, 3, 5}, {2, 4}};
    EXPECT_EQ(FindDuplicateGroups(points, {}), expected);
    // With a limit of 10 m both 22 m links of the chain break, and just the two points at one
    // place remain.
    EXPECT_EQ(FindDuplicateGroups(points, {10.0, true}), (std::vector<DuplicateGroup>{{2, 4}}));
}

TEST(DuplicateFinder, TenThousandPointsOnAGridFindOnlyTheirPlantedTwins) {
    // 100 × 100 points 100 m apart, and ten twins 5 m from ten of them.
    PointList points;
    // Every point is named P, so distance alone keeps the neighbours apart. At 35 degrees north,
    // 0.0011 degrees of longitude is about 100 m, like 0.0009 degrees of latitude.
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j)
            points.push_back(At("P", QByteArray::number(35.0 + i * 0.0009, 'f', 6).constData(),
                                QByteArray::number(139.0 + j * 0.0011, 'f', 6).constData()));
    // Index k * 1001 is row 10k, column k: k = 3 gives 3003, row 30, column 3. The twins are
    // appended after the grid, so twin k has index 10000 + k.
    for (int k = 0; k < 10; ++k) {
        // A copy, so that moving the twin leaves the grid point where it is.
        Point twin = points[static_cast<std::size_t>(k * 1001)];
        twin.latitude = QString::number(twin.latitude.toDouble() + 0.000045, 'f', 6);
        points.push_back(twin);
    }
    const std::vector<DuplicateGroup> groups = FindDuplicateGroups(points, {30.0, true});
    ASSERT_EQ(groups.size(), 10u);
    for (std::size_t k = 0; k < groups.size(); ++k)
        EXPECT_EQ(groups[k], (DuplicateGroup{k * 1001, 10000 + k}));
}
