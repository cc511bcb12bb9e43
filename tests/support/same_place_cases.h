// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace pinwright::testing {

// The same-place rule, as every form of it must give it: a second point is
// the same place as 東京駅 at 35.681236, 139.767125 when its name is the same
// text and it lies within a metre.
struct SamePlaceCase {
    const char* name;
    const char* latitude;
    const char* longitude;
    bool same;
};

inline constexpr const char* kSamePlaceName = "東京駅";
inline constexpr const char* kSamePlaceLatitude = "35.681236";
inline constexpr const char* kSamePlaceLongitude = "139.767125";

inline constexpr std::array<SamePlaceCase, 10> kSamePlaceCases{{
    {"東京駅", "35.681236", "139.767125", true},   // the same texts
    {"東京駅", "35.6812360", "139.767125", true},  // written another way
    {"東京駅", "35.681240", "139.767130", true},   // rounded by a device, 0.6 m
    {"東京駅", "35.681236", "139.76712", true},    // 0.5 m west
    {"東京駅", "35.681236", "139.767137", false},  // 1.08 m east
    {"東京駅", "35.681236", "139.7671", false},    // 2.3 m west
    {"東京駅 ", "35.681236", "139.767125", false}, // another name text
    {"東京", "35.681236", "139.767125", false},
    {"東京駅", "", "", false}, // no coordinates to compare
    {"東京駅", "abc", "139.767125", false},
}};

} // namespace pinwright::testing
