// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the map with a page of 10,000 points: drawn still, and drawn
// while panning (the centre moves every frame). The goal is 16 ms a frame
// at a window's map size.
#include "map/map_renderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace pinwright;

// The application keeps references to argc and argv for as long as it lives, hence the statics.
// The platform has to be set before the constructor reads it. The object is never deleted, so the
// second benchmark finds the instance and makes no other.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "map_frame_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

std::vector<MapMarker> pageOfPoints(int count) {
    // A fixed seed gives the still and the panning benchmark the same page, so their times can be
    // compared.
    std::mt19937 random(27);
    std::uniform_real_distribution<double> latitude(34.0, 36.5), longitude(135.0, 140.5);
    std::vector<MapMarker> markers;
    // Braced values are evaluated left to right, so the latitude is drawn first. Of 10,000 markers
    // one has the first flag set (i is 5), 200 the second and 104 the third.
    for (int i = 0; i < count; ++i)
        markers.push_back({{latitude(random), longitude(random)},
                           i % 7,
                           QStringLiteral("地点%1").arg(i),
                           i == 5,
                           i % 50 == 0,
                           i % 97 == 0});
    return markers;
}

// The frame holds only pointers to the layer and the markers, and the tile callback refers to the
// local image; all three must outlive the loop.
void renderFrames(benchmark::State& state, bool panning) {
    ensureApplication();
    const std::vector<MapMarker> markers = pageOfPoints(int(state.range(0)));
    QImage tile(256, 256, QImage::Format_ARGB32_Premultiplied);
    tile.fill(QColor(240, 238, 230));
    MapLayer layer;
    layer.id = QStringLiteral("bench");
    layer.attribution = QStringLiteral("地理院タイル");
    MapFrame frame;
    frame.viewport = {{35.3, 137.7}, 8, QSize(1000, 700)};
    frame.layer = &layer;
    frame.markers = &markers;
    // Every tile asked for is the same ready image, handed over as a shared copy, so no loading or
    // decoding enters the frame time.
    frame.tileImage = [&tile](const MapTile&) { return tile; };
    MapRenderer renderer;
    QImage target(frame.viewport.size, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        // The centre moves 7 pixels to the right each frame and 3 up or down in turn: step 0 gives
        // -3, step 1 gives +3. The vertical moves cancel over two frames, so a long run does not
        // drift north or south.
        if (panning) {
            const QPointF centre = ViewPixelOf(frame.viewport, frame.viewport.centre);
            frame.viewport.centre =
                PositionOfViewPixel(frame.viewport, centre + QPointF(7, step % 2 ? 3 : -3));
            ++step;
        }
        QPainter painter(&target);
        renderer.render(painter, frame);
        // The painter must let go of the image before its pixels are looked at, and its set-up and
        // end count as part of the frame.
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetLabel("1000x700, zoom 8");
}

void BM_MapFrameStill(benchmark::State& state) {
    renderFrames(state, false);
}
void BM_MapFramePanning(benchmark::State& state) {
    renderFrames(state, true);
}

BENCHMARK(BM_MapFrameStill)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFramePanning)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
