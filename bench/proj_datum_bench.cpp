// SPDX-License-Identifier: GPL-3.0-or-later
// TransformDatum's batch form against PROJ's proj_trans_generic on the same
// million points (a grid over 24–46°N, 122–154°E), Tokyo datum to WGS84,
// through a Helmert pipeline of the same constants: the Bessel and WGS84
// ellipsoids as the device formats give them and the same three shifts.
// Built only where PROJ is installed (libproj-dev); the README's benchmark
// commands install it.
#include "coords/datum.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <proj.h>
#include <vector>

namespace {

constexpr int kRows = 1000;
constexpr int kColumns = 1000;

struct Grid {
    std::vector<double> lat, lon;
};

Grid JapanGrid() {
    Grid grid;
    grid.lat.reserve(kRows * kColumns);
    grid.lon.reserve(kRows * kColumns);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            grid.lat.push_back(24.0 + 22.0 * row / (kRows - 1));
            grid.lon.push_back(122.0 + 32.0 * column / (kColumns - 1));
        }
    return grid;
}

const char* const kPipeline = "+proj=pipeline "
                              "+step +proj=unitconvert +xy_in=deg +xy_out=rad "
                              "+step +proj=cart +a=6377397.155 +rf=299.152813 "
                              "+step +proj=helmert +x=-146.414 +y=507.337 +z=680.507 "
                              "+step +inv +proj=cart +a=6378137 +rf=298.257223 "
                              "+step +proj=unitconvert +xy_in=rad +xy_out=deg";

class Proj {
public:
    Proj() : context_(proj_context_create()), pipeline_(proj_create(context_, kPipeline)) {}
    ~Proj() {
        proj_destroy(pipeline_);
        proj_context_destroy(context_);
    }
    Proj(const Proj&) = delete;
    Proj& operator=(const Proj&) = delete;

    bool ok() const { return pipeline_ != nullptr; }

    // The pipeline takes longitude first, in degrees here.
    void transform(std::vector<double>& lat, std::vector<double>& lon) const {
        proj_trans_generic(pipeline_, PJ_FWD, lon.data(), sizeof(double), lon.size(), lat.data(),
                           sizeof(double), lat.size(), nullptr, 0, 0, nullptr, 0, 0);
    }

private:
    PJ_CONTEXT* context_;
    PJ* pipeline_;
};

// The largest distance in metres between the two results, on the sphere of
// the WGS84 semi-major axis (ample for differences of centimetres).
double MaxDifferenceMetres(const Grid& a, const Grid& b) {
    constexpr double kMetresPerDegree = 6378137.0 * 3.14159265358979323846 / 180.0;
    double worst = 0.0;
    for (std::size_t i = 0; i < a.lat.size(); ++i) {
        const double north = (a.lat[i] - b.lat[i]) * kMetresPerDegree;
        const double east = (a.lon[i] - b.lon[i]) * kMetresPerDegree *
                            std::cos(a.lat[i] * 3.14159265358979323846 / 180.0);
        worst = std::max(worst, std::hypot(north, east));
    }
    return worst;
}

void BM_TransformDatumBatchGrid(benchmark::State& state) {
    const Grid source = JapanGrid();
    Grid points;
    for (auto _ : state) {
        state.PauseTiming();
        points = source;
        state.ResumeTiming();
        pinwright::TransformDatum(points.lat, points.lon, pinwright::DatumId::Tokyo,
                                  pinwright::DatumDirection::ToWgs84);
        benchmark::DoNotOptimize(points.lat.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(source.lat.size()));

    // How far PROJ's exact Helmert shift lies from the Molodensky formulas.
    Grid projected = source;
    Proj proj;
    if (!proj.ok()) {
        state.SkipWithError("PROJ did not take the pipeline");
        return;
    }
    proj.transform(projected.lat, projected.lon);
    state.counters["max_diff_m"] = MaxDifferenceMetres(points, projected);
}
BENCHMARK(BM_TransformDatumBatchGrid)->Unit(benchmark::kMillisecond);

void BM_ProjHelmertGrid(benchmark::State& state) {
    const Grid source = JapanGrid();
    Proj proj;
    if (!proj.ok()) {
        state.SkipWithError("PROJ did not take the pipeline");
        return;
    }
    Grid points;
    for (auto _ : state) {
        state.PauseTiming();
        points = source;
        state.ResumeTiming();
        proj.transform(points.lat, points.lon);
        benchmark::DoNotOptimize(points.lat.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(source.lat.size()));
}
BENCHMARK(BM_ProjHelmertGrid)->Unit(benchmark::kMillisecond);

} // namespace
