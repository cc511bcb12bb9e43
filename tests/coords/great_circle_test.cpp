// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/great_circle.h"

#include <gtest/gtest.h>

using namespace pinwright;

TEST(GreatCircle, DistancesOfKnownPlaces) {
    struct Case {
        double lat1, lon1, lat2, lon2, meters, tolerance;
    };
    const Case cases[] = {
        {35.0, 135.0, 35.0, 135.0, 0.0, 1e-9},
        {35.0, 135.0, 36.0, 135.0, 111195.1, 1.0},    // one degree of a meridian
        {0.0, 179.9999, 0.0, -179.9999, 22.24, 0.01}, // across the 180th meridian
        {90.0, 0.0, 90.0, 120.0, 0.0, 1e-6},          // the pole, any longitude
        {0.0, 0.0, 0.0, 180.0, 20015115.0, 10.0},     // antipodes
        // Tokyo station to Osaka station, about 403 km.
        {35.681236, 139.767125, 34.702485, 135.495951, 403058.0, 5.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GreatCircleMeters(c.lat1, c.lon1, c.lat2, c.lon2), c.meters, c.tolerance)
            << c.lat1 << "," << c.lon1 << " - " << c.lat2 << "," << c.lon2;
}
