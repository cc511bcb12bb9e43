#include "coords/datum.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Point {
    double lat, lon;
};

// A million points spread over Japan.
std::vector<Point> JapanPoints() {
    constexpr int kCount = 1'000'000;
    std::vector<Point> points;
    points.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        points.push_back({24.0 + (i % 1000) * 0.022, 123.0 + (i / 1000) * 0.023});
    return points;
}

void TransformDatumMillionPoints(benchmark::State& state, const char* direction) {
    const std::vector<Point> source = JapanPoints();
    const QString datum = QStringLiteral("JP");
    const QString dir = QString::fromLatin1(direction);
    std::vector<Point> points;
    for (auto _ : state) {
        points = source;
        for (Point& p : points)
            pinwright::TransformDatum(p.lat, p.lon, datum, dir);
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(source.size()));
}

BENCHMARK_CAPTURE(TransformDatumMillionPoints, WgsToTokyo, "BtoM")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransformDatumMillionPoints, TokyoToWgs, "MtoB")->Unit(benchmark::kMillisecond);

} // namespace
