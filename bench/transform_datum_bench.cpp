// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/datum.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Keeps the two coordinates side by side for the calls that take one point; the batch form needs
// them split into two arrays.
struct Point {
    double lat, lon;
};

// A million points spread over Japan.
std::vector<Point> JapanPoints() {
    // A grid of 1000 by 1000: the latitude runs from 24.0 to 45.978 within each run of 1000
    // points, the longitude from 123.0 to 145.977 between runs.
    constexpr int kCount = 1'000'000;
    std::vector<Point> points;
    points.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        points.push_back({24.0 + (i % 1000) * 0.022, 123.0 + (i / 1000) * 0.023});
    return points;
}

// The keyed form, one call a point: the datum key and the direction text
// looked up on every call.
void TransformDatumMillionPoints(benchmark::State& state, const char* direction) {
    const std::vector<Point> source = JapanPoints();
    const QString datum = QStringLiteral("JP");
    const QString dir = QString::fromLatin1(direction);
    std::vector<Point> points;
    for (auto _ : state) {
        // The transform writes over its input, so every pass starts again from the source;
        // otherwise the shifts would add up from pass to pass. The copy is part of the measured
        // time.
        points = source;
        for (Point& p : points)
            pinwright::TransformDatum(p.lat, p.lon, datum, dir);
        benchmark::DoNotOptimize(points.data());
        // Makes the compiler treat the written coordinates as read, so it cannot leave out the
        // stores.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(source.size()));
}

// The text after the label is passed on as the direction: BtoM is timed as WgsToTokyo, MtoB as
// TokyoToWgs.
BENCHMARK_CAPTURE(TransformDatumMillionPoints, WgsToTokyo, "BtoM")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransformDatumMillionPoints, TokyoToWgs, "MtoB")->Unit(benchmark::kMillisecond);

// The resolved form, one call a point.
void BM_TransformDatumResolvedMillionPoints(benchmark::State& state) {
    const std::vector<Point> source = JapanPoints();
    std::vector<Point> points;
    for (auto _ : state) {
        // Copied inside the timed part as in the keyed benchmark, so the difference between the
        // two is the cost of the lookups.
        points = source;
        for (Point& p : points)
            pinwright::TransformDatum(p.lat, p.lon, pinwright::DatumId::Tokyo,
                                      pinwright::DatumDirection::ToWgs84);
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(source.size()));
}
BENCHMARK(BM_TransformDatumResolvedMillionPoints)->Unit(benchmark::kMillisecond);

// The batch form over two arrays.
void BM_TransformDatumBatchMillionPoints(benchmark::State& state) {
    const std::vector<Point> source = JapanPoints();
    std::vector<double> lat, lon;
    for (auto _ : state) {
        // Splitting the points into two arrays is left out of the time, unlike the copy in the
        // benchmarks that call once a point; keep this in mind when comparing them.
        state.PauseTiming();
        // Clearing keeps the capacity, so the arrays grow only during the first pass.
        lat.clear();
        lon.clear();
        for (const Point& p : source) {
            lat.push_back(p.lat);
            lon.push_back(p.lon);
        }
        state.ResumeTiming();
        pinwright::TransformDatum(lat, lon, pinwright::DatumId::Tokyo,
                                  pinwright::DatumDirection::ToWgs84);
        benchmark::DoNotOptimize(lat.data());
        benchmark::DoNotOptimize(lon.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(source.size()));
}
BENCHMARK(BM_TransformDatumBatchMillionPoints)->Unit(benchmark::kMillisecond);

} // namespace
