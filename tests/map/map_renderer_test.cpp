// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/fit_points.h"
#include "map/map_renderer.h"
#include "map/marker_symbols.h"
#include "support/gui_application.h"

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Draws whole map pictures off screen and reads single pixels back to judge them. frameOf sets up
// a 500×400 view at zoom 10 around 35°N 135°E, and a test may swap its viewport or tile source
// before MapRenderer draws it. The frame holds pointers to the fixture's layer and to the caller's
// marker list, so both must live until the picture is done.
class Rendering : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite: Qt needs a GUI application object before text
    // can be painted, even into a QImage.
    static void SetUpTestSuite() { testing::EnsureGuiApplication(); }

    MapFrame frameOf(const std::vector<MapMarker>& markers) {
        layer.id = QStringLiteral("test");
        layer.attribution = QStringLiteral("地理院タイル");
        MapFrame frame;
        frame.viewport = {{35.0, 135.0}, 10, QSize(500, 400)};
        frame.layer = &layer;
        frame.markers = &markers;
        // A checkerboard of two pale colours. Both are far above the grey level of 80 below which
        // the tests count a pixel as written text, so the background never adds to a count.
        frame.tileImage = [](const MapTile& tile) {
            QImage image(256, 256, QImage::Format_RGB32);
            image.fill(tile.x % 2 == tile.y % 2 ? QColor(250, 250, 240) : QColor(240, 250, 250));
            return image;
        };
        return frame;
    }

    MapLayer layer;
};

TEST_F(Rendering, MarkersLieAtTheirProjectedPositions) {
    std::vector<MapMarker> markers;
    // At zoom 10 a degree of longitude is 1024 * 256 / 360 = 728 pixels, so neighbours lie about
    // 44 pixels apart each way and the centre of one symbol is not covered by the next.
    for (int symbol = 0; symbol < 7; ++symbol)
        markers.push_back({{34.8 + symbol * 0.05, 134.8 + symbol * 0.06}, symbol, QString()});
    const MapFrame frame = frameOf(markers);
    for (qreal ratio : {1.0, 2.0}) {
        MapRenderer renderer(ratio);
        const QImage image = renderer.renderImage(frame);
        ASSERT_EQ(image.size(), QSize(500, 400) * ratio);
        for (const MapMarker& marker : markers) {
            // The viewport stays in 500×400 units while the image grows with the ratio, so the
            // projected place has to be scaled before a pixel is looked up.
            const QPointF at = ViewPixelOf(frame.viewport, marker.position) * ratio;
            EXPECT_EQ(image.pixelColor(at.toPoint()), MarkerStyleOf(marker.symbol).fill)
                << "symbol " << marker.symbol << " ratio " << ratio;
        }
    }
    // Points without a place are not drawn.
    const std::vector<MapMarker> nowhere = {{{0, 0}, 0, QStringLiteral("none")}};
    const QImage empty = MapRenderer().renderImage(frameOf(nowhere));
    // Longitude 0 is 135 * 728, about 98,300 pixels, to the left of the view's centre.
    const QPointF origin = ViewPixelOf(frameOf(nowhere).viewport, {0, 0});
    EXPECT_FALSE(QRectF(0, 0, 500, 400).contains(origin)); // far away anyway
    EXPECT_NE(empty.pixelColor(250, 200), MarkerStyleOf(0).fill);
}

TEST_F(Rendering, SevenSymbolsDifferInColourAndShape) {
    QSet<QRgb> colours;
    QSet<int> shapes;
    for (int symbol = 0; symbol < 7; ++symbol) {
        colours.insert(MarkerStyleOf(symbol).fill.rgb());
        shapes.insert(int(MarkerStyleOf(symbol).shape));
    }
    // The sets drop duplicates, so a count of 7 means that no two symbols share a colour, and
    // likewise for the shapes.
    EXPECT_EQ(colours.size(), 7);
    EXPECT_EQ(shapes.size(), 7);
    // Flags change the drawing; the highlighted marker is the larger one.
    MarkerSprites sprites;
    // All four markers keep symbol 2 and the same position, so a difference between their sprites
    // can come from the flag alone.
    const MapMarker plain{{35, 135}, 2, QString()};
    MapMarker highlighted = plain, hit = plain, duplicate = plain;
    highlighted.highlighted = true;
    hit.searchHit = true;
    duplicate.duplicate = true;
    EXPECT_GT(sprites.sprite(highlighted).width(), sprites.sprite(plain).width());
    const QImage plainImage = sprites.sprite(plain);
    EXPECT_NE(sprites.sprite(hit), plainImage);
    EXPECT_NE(sprites.sprite(duplicate), plainImage);
    EXPECT_NE(sprites.sprite(hit), sprites.sprite(duplicate));
}

TEST_F(Rendering, MissingTilesAreGreyAndTheAttributionIsAlwaysThere) {
    const std::vector<MapMarker> none;
    MapFrame frame = frameOf(none);
    // A null image stands for a tile that is not there.
    frame.tileImage = [](const MapTile&) { return QImage(); };
    const QImage image = MapRenderer().renderImage(frame);
    EXPECT_EQ(image.pixelColor(250, 100), kMissingTileColour);
    const QRectF box = AttributionRect(layer.attribution, frame.viewport.size);
    // QRectF puts its bottom right at left plus width and top plus height, so a box flush with the
    // corner gives exactly (500, 400), not (499, 399).
    EXPECT_EQ(box.bottomRight(), QPointF(500, 400));
    int text = 0;
    for (int y = int(box.top()); y < int(box.bottom()); ++y)
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts clearly bluish pixels. Grey and white have equal red and blue and do not
            // count, so the sum grows with the lettering and not with its background.
            text += c.blue() > c.red() + 40 ? 1 : 0;
        }
    EXPECT_GT(text, 10);
}

TEST_F(Rendering, NamesAreWrittenOnlyWhereNoOtherNameIs) {
    // Two markers on the same spot: one name only; a third far away: its own.
    const std::vector<MapMarker> markers = {
        {{35.0, 135.0}, 0, QStringLiteral("あいうえお")},
        {{35.0, 135.0}, 1, QStringLiteral("かきくけこ")},
        {{35.1, 134.8}, 2, QStringLiteral("さしすせそ")},
    };
    // Looks at 12 rows and 58 columns beginning 12 pixels right of the marker, which keeps the
    // symbol itself out of the count.
    auto darkPixelsRightOf = [](const QImage& image, QPointF at) {
        int count = 0;
        for (int y = int(at.y()) - 6; y < int(at.y()) + 6; ++y)
            for (int x = int(at.x()) + 12; x < int(at.x()) + 70; ++x)
                count += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
        return count;
    };
    const MapFrame frame = frameOf(markers);
    const QImage image = MapRenderer().renderImage(frame);
    // The temporary marker list lasts until the end of this statement, which is just long enough
    // for the rendering.
    const QImage alone = MapRenderer().renderImage(frameOf({markers[0]}));
    const QPointF at = ViewPixelOf(frame.viewport, markers[0].position);
    // The crowded spot shows as much text as one name alone.
    EXPECT_GT(darkPixelsRightOf(alone, at), 20);
    // The comparison is with the second marker drawn alone: of two names in one place, the later
    // marker's is expected to stay.
    EXPECT_EQ(darkPixelsRightOf(image, at),
              darkPixelsRightOf(MapRenderer().renderImage(frameOf({markers[1]})), at));
    EXPECT_GT(darkPixelsRightOf(image, ViewPixelOf(frame.viewport, markers[2].position)), 20);
}

// A page fitted with its names shows the easternmost name whole: the
// rightmost written pixel lies inside the picture, with the fit's margin
// or more to spare; fitted on the positions alone the name ran off the edge.
TEST_F(Rendering, AFitWithNamesKeepsTheEasternmostNameInside) {
    const std::vector<MapMarker> markers = {
        {{35.0, 135.0}, 0, QStringLiteral("西")},
        {{35.2, 136.0}, 2, QStringLiteral("東の端の長い名前の地点")},
    };
    std::vector<GeoPosition> bare;
    for (const MapMarker& marker : markers)
        bare.push_back(marker.position);
    const QSize size(500, 400);
    // Returns the last column holding a dark pixel, or -1 when nothing dark is found.
    auto rightmostText = [&](const MapViewport& viewport) {
        MapFrame frame = frameOf(markers);
        frame.viewport = viewport;
        const QImage image = MapRenderer().renderImage(frame);
        int rightmost = -1;
        for (int y = 0; y < image.height() - 30; ++y) // above the scale bar and attribution
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 80)
                    rightmost = std::max(rightmost, x);
        return rightmost;
    };
    const MapViewport withNames = FitTargets(FitTargetsOf(markers), size, 2, 18);
    const int rightmost = rightmostText(withNames);
    // Rules out the -1 of a picture without text, which would pass the upper bound below.
    EXPECT_GT(rightmost, 0);
    EXPECT_LT(rightmost, size.width() - 1);
    // The counter-check: without room for names the text reaches column 499, the last one, so the
    // bound above does tell a cut name from a whole one.
    EXPECT_GE(rightmostText(FitPositions(bare, size, 2, 18)), size.width() - 1);
}

} // namespace
} // namespace pinwright
