// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/fit_points.h"
#include "map/map_tile.h"
#include "map/scale_bar.h"
#include "map/web_mercator.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Checks the arithmetic that links positions, world pixels, tiles and the view, then the fitting
// of a view to its points and the choice of a scale bar. At zoom z the world is a square of 256 *
// 2^z pixels with its origin in the north-west corner, x growing eastwards and y southwards. Most
// checks compare with known numbers or go there and back again; the tests share no state and need
// no order.
struct ProjectionCase {
    double latitude;
    double longitude;
    int zoom;
    double x;
    double y;
};

TEST(WebMercator, WorldPixelsOfKnownPositions) {
    // For x the rule is (longitude + 180) / 360 * 256 * 2^zoom. Tokyo Station gives 319.767125 /
    // 360 * 262144 = 232847.3, and divided by 256 that falls in column 909.
    const ProjectionCase cases[] = {
        {0, 0, 0, 128, 128},
        {0, -180, 0, 0, 128},
        {0, 180, 0, 256, 128},
        {kMercatorLatitudeLimit, 0, 0, 128, 0},
        {-kMercatorLatitudeLimit, 0, 0, 128, 256},
        {89.9, 0, 1, 256, 0},   // held at the northern edge
        {-90, 0, 1, 256, 512},  // and at the southern one
        {0, 200, 2, 1024, 512}, // beyond 180° held at the side
        {0, -181, 2, 0, 512},
        // Tokyo Station at zoom 10: tile 909/403 of 1024 holds it.
        {35.681236, 139.767125, 10, 232847.31, 103226.54},
    };
    for (const ProjectionCase& c : cases) {
        const QPointF pixel = WorldPixelOf({c.latitude, c.longitude}, c.zoom);
        EXPECT_NEAR(pixel.x(), c.x, 0.1) << c.latitude << "," << c.longitude << " z" << c.zoom;
        EXPECT_NEAR(pixel.y(), c.y, 0.1) << c.latitude << "," << c.longitude << " z" << c.zoom;
    }
}

TEST(WebMercator, PixelsReadBackToTheSamePosition) {
    // The extreme positions stay just inside the limits. One beyond them would be held at the edge
    // and could not read back as itself.
    const GeoPosition positions[] = {{35.681236, 139.767125},
                                     {-33.8688, 151.2093},
                                     {85.05, -179.99},
                                     {-85.05, 179.99},
                                     {26.2124, 127.6809}};
    for (const GeoPosition& position : positions)
        for (int zoom : {0, 5, 18, 22}) {
            const GeoPosition back = PositionOfWorldPixel(WorldPixelOf(position, zoom), zoom);
            // 1e-9 degrees is about a tenth of a millimetre on the ground.
            EXPECT_NEAR(back.latitude, position.latitude, 1e-9);
            EXPECT_NEAR(back.longitude, position.longitude, 1e-9);
        }
    const GeoPosition corner = PositionOfWorldPixel({0, 0}, 3);
    EXPECT_NEAR(corner.latitude, kMercatorLatitudeLimit, 1e-9);
    EXPECT_NEAR(corner.longitude, -180, 1e-12);
}

TEST(WebMercator, TilesHoldingPositions) {
    struct Case {
        GeoPosition position;
        int zoom;
        MapTile tile;
    };
    // Tiles are written zoom, column, row. The zoom 18 numbers equal the whole part of the zoom 10
    // world pixels, as both divide the world into 2^18 steps. At 180° and zoom 4 the pixel is
    // 4096, which would be column 16, so it is held at 15.
    const Case cases[] = {
        {{0, 0}, 0, {0, 0, 0}},
        {{35.681236, 139.767125}, 10, {10, 909, 403}},
        {{35.681236, 139.767125}, 18, {18, 232847, 103226}},
        {{kMercatorLatitudeLimit, -180}, 4, {4, 0, 0}},
        {{-kMercatorLatitudeLimit, 180}, 4, {4, 15, 15}}, // the edge belongs to the last tile
        {{-89, 179.999999}, 2, {2, 3, 3}},
        {{10, 20}, 30, {22, 2330168, 1980047}}, // zoom held at 22
        {{10, 20}, -3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const MapTile tile = TileOf(c.position, c.zoom);
        EXPECT_EQ(tile, c.tile) << c.position.latitude << "," << c.position.longitude << " z"
                                << c.zoom << " got " << tile.z << "/" << tile.x << "/" << tile.y;
    }
}

TEST(WebMercator, ZoomClampsAndDrawablePositions) {
    EXPECT_EQ(ClampZoom(-1), 0);
    EXPECT_EQ(ClampZoom(23), 22);
    EXPECT_EQ(ClampZoom(1, 2, 18), 2);
    EXPECT_EQ(ClampZoom(19, 2, 18), 18);
    EXPECT_TRUE(IsDrawablePosition({35.5, 139.25}));
    // The limits themselves are included, and the pole is drawable although it lies beyond the
    // Mercator edge, where the projection holds it.
    EXPECT_TRUE(IsDrawablePosition({-90, 180}));
    // Latitude and longitude both zero stand for a point without a place.
    EXPECT_FALSE(IsDrawablePosition({0, 0}));
    EXPECT_FALSE(IsDrawablePosition({90.5, 139}));
    EXPECT_FALSE(IsDrawablePosition({35, -180.1}));
    // Comparisons with NaN are false, so a test that merely asks whether a value is too small or
    // too large would let it through.
    EXPECT_FALSE(IsDrawablePosition({std::nan(""), 139}));
}

TEST(VisibleTiles, ExactlyTheTilesThatCoverTheView) {
    // The centre on a tile corner: a 512×512 view covers 2×2 tiles.
    MapViewport viewport;
    viewport.zoom = 3;
    viewport.centre = PositionOfWorldPixel({4 * 256.0, 3 * 256.0}, 3);
    viewport.size = QSize(512, 512);
    // The view spans pixels 768 to 1280 across and 512 to 1024 down: columns 3 and 4, rows 2 and
    // 3, listed row by row. Pixel 1280 would begin column 5, but the far edge does not count.
    EXPECT_EQ(VisibleTiles(viewport),
              (std::vector<MapTile>{{3, 3, 2}, {3, 4, 2}, {3, 3, 3}, {3, 4, 3}}));

    viewport.size = QSize(513, 513); // half a pixel more each way: one more column and row
    EXPECT_EQ(VisibleTiles(viewport).size(), 9u);
    // Rows beyond the poles are left out, columns wrap.
    viewport.zoom = 1;
    viewport.centre = PositionOfWorldPixel({0, 0}, 1);
    viewport.size = QSize(300, 300);
    // The view runs from -150 to 150 both ways. Row -1 is dropped, while column -1 keeps its
    // number so that its place to the left of column 0 is not lost.
    EXPECT_EQ(VisibleTiles(viewport), (std::vector<MapTile>{{1, -1, 0}, {1, 0, 0}}));
    // Zoom 1 has two columns, so -1 becomes 1. In C++ -1 % 2 is -1, so a plain remainder would not
    // do.
    EXPECT_EQ(WrappedTile({1, -1, 0}), (MapTile{1, 1, 0}));
    // Four columns at zoom 2: 9 - 2 * 4 = 1.
    EXPECT_EQ(WrappedTile({2, 9, 1}), (MapTile{2, 1, 1}));
    // A default QSize is -1 by -1, a view with no area.
    viewport.size = QSize();
    EXPECT_TRUE(VisibleTiles(viewport).empty());
}

TEST(VisibleTiles, ViewPixelsOfPositions) {
    MapViewport viewport{{35.0, 135.0}, 12, QSize(400, 300)};
    const QPointF centre = ViewPixelOf(viewport, viewport.centre);
    EXPECT_NEAR(centre.x(), 200, 1e-6);
    EXPECT_NEAR(centre.y(), 150, 1e-6);
    const GeoPosition corner = PositionOfViewPixel(viewport, {0, 0});
    const QPointF back = ViewPixelOf(viewport, corner);
    EXPECT_NEAR(back.x(), 0, 1e-6);
    EXPECT_NEAR(back.y(), 0, 1e-6);
    // The top left corner lies west and north of the centre, which catches a swapped sign that the
    // round trip above would not notice.
    EXPECT_LT(corner.longitude, 135.0);
    EXPECT_GT(corner.latitude, 35.0);
}

TEST(FitPositions, TheHighestZoomThatShowsEveryPosition) {
    const std::vector<GeoPosition> positions = {{35.0, 135.0}, {35.5, 135.8}, {34.8, 135.2}};
    const QSize size(800, 600);
    const MapViewport fitted = FitPositions(positions, size, 2, 18);
    for (const GeoPosition& position : positions) {
        const QPointF at = ViewPixelOf(fitted, position);
        // 32 pixels is the margin the fit keeps on all sides; the 1e-6 allows for rounding.
        EXPECT_GE(at.x(), 32 - 1e-6);
        EXPECT_LE(at.x(), 800 - 32 + 1e-6);
        EXPECT_GE(at.y(), 32 - 1e-6);
        EXPECT_LE(at.y(), 600 - 32 + 1e-6);
    }
    // One zoom more no longer fits.
    MapViewport closer = fitted;
    // One level closer doubles the distances from the same centre. At least one position must then
    // break the margin, or the fit had stopped too early.
    closer.zoom += 1;
    bool outside = false;
    for (const GeoPosition& position : positions) {
        const QPointF at = ViewPixelOf(closer, position);
        outside = outside || at.x() < 32 || at.x() > 768 || at.y() < 32 || at.y() > 568;
    }
    EXPECT_TRUE(outside);

    const MapViewport single = FitPositions({{35.0, 135.0}}, size, 2, 18);
    // A single position has no extent and would fit at any zoom, so the fit stops at 15, or at the
    // caller's maximum if that is lower.
    EXPECT_EQ(single.zoom, 15);
    EXPECT_NEAR(single.centre.latitude, 35.0, 1e-9);
    EXPECT_EQ(FitPositions({{35.0, 135.0}}, size, 2, 12).zoom, 12);
    // 340° of longitude at zoom 5 is about 7700 pixels, far more than 800. The minimum zoom wins
    // even though the positions do not fit.
    EXPECT_EQ(FitPositions({{-60, -170}, {60, 170}}, size, 5, 18).zoom, 5);
}

// Room to the right of each position for its name; a very long name costs
// one zoom level at most.
TEST(FitTargets, NamesFitBesideTheirPositions) {
    const QSize size(800, 600);
    const std::vector<GeoPosition> positions = {{35.0, 135.0}, {35.5, 135.8}, {34.8, 135.2}};
    const int bareZoom = FitPositions(positions, size, 2, 18).zoom;
    // The reaches cover no name, one that fits in the 32 pixel margin, one that needs more, and
    // one beyond the cap of a third of the width.
    for (const double reach : {0.0, 20.0, 150.0, 5000.0}) {
        std::vector<FitTarget> targets;
        for (const GeoPosition& position : positions)
            targets.push_back({position, position.longitude > 135.5 ? reach : 0});
        const MapViewport fitted = FitTargets(targets, size, 2, 18);
        const double room = std::min(reach, size.width() / 3.0);
        for (const FitTarget& target : targets) {
            const QPointF at = ViewPixelOf(fitted, target.position);
            EXPECT_GE(at.x(), 32 - 1e-6) << reach;
            // The room needed on the right is the larger of margin and capped reach: 32 for a
            // reach of 20, 150 for 150, and 800 / 3 = 266.7 for 5000.
            EXPECT_LE(at.x() + std::max(32.0, std::min(target.nameReach, room)), 800 + 1e-6)
                << reach;
            EXPECT_GE(at.y(), 32 - 1e-6) << reach;
            EXPECT_LE(at.y(), 600 - 32 + 1e-6) << reach;
        }
        if (reach <= 32) {
            EXPECT_EQ(fitted.zoom, bareZoom) << reach;
        }
        // One level is enough because of the cap: the positions span at most 736 pixels at the
        // bare zoom and 368 one level out, and 32 + 368 + 266.7 is still below 800.
        EXPECT_GE(fitted.zoom, bareZoom - 1) << reach;
    }
}

TEST(ScaleBar, RoundLengthsInMetres) {
    struct Case {
        double metresPerPixel;
        double metres;
        const char* text;
    };
    // The bar is the longest length of 1, 2 or 5 times a power of ten that fits in 120 pixels. At
    // 0.3 m per pixel there is room for 36 m, so 20 m is taken; at 45 there is room for 5400 m, so
    // 5 km.
    const Case cases[] = {
        {1.0, 100, "100 m"},  {0.3, 20, "20 m"},    {4.0, 200, "200 m"},
        {10.0, 1000, "1 km"}, {45.0, 5000, "5 km"}, {1000.0, 100000, "100 km"},
    };
    for (const Case& c : cases) {
        const ScaleBar bar = ChooseScaleBar(c.metresPerPixel, 120);
        EXPECT_DOUBLE_EQ(bar.metres, c.metres) << c.metresPerPixel;
        EXPECT_LE(bar.pixels, 120);
        EXPECT_EQ(bar.text, QString::fromLatin1(c.text));
    }
    EXPECT_NEAR(MetresPerPixel(0, 0), 156543.03, 0.01);
    // The cosine of 60° halves the equator's value and one zoom level halves it again.
    EXPECT_NEAR(MetresPerPixel(60, 1), 156543.03 / 4, 0.01);
}

} // namespace
} // namespace pinwright
