// SPDX-License-Identifier: GPL-3.0-or-later
// Big pages: appending a long point list to a long page (every line checked
// for a duplicate), and saving and reading a page. Appending 100,000 lines
// to a page of 100,000 points should take well under a second.
#include "base/shift_jis.h"
#include "editor/model/grid.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace pinwright;

namespace {

// n lines of distinct points, numbered from `first`; every tenth line
// repeats the point before it, so the duplicate check has work to do.
QString PointLines(int first, int n) {
    QString text;
    for (int i = 0; i < n; ++i) {
        const int id = first + i - (i % 10 == 9 ? 1 : 0);
        text += QStringLiteral("地点%1,%2,%3,6259,2008/05/01 13:45:00,3,0\n")
                    .arg(id)
                    .arg(35.0 + id * 1e-6, 0, 'f', 6)
                    .arg(139.0 + id * 1e-6, 0, 'f', 6);
    }
    return text;
}

void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeShiftJis(text).bytes) < 0)
        throw std::runtime_error("cannot write the bench file");
}

Grid EmptyPage() {
    Grid grid(1, PointColumnCount);
    grid.setFixedCols(1);
    return grid;
}

void BM_AppendIntoLargePage(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString page = dir.filePath("page.tmp");
    const QString list = dir.filePath("list.txt");
    WriteFile(page, PointLines(0, n));
    WriteFile(list, PointLines(n / 2, n)); // half of it already on the page
    for (auto _ : state) {
        state.PauseTiming();
        Grid grid = EmptyPage();
        LoadPointFile(grid, ReplaceRows, page);
        state.ResumeTiming();
        LoadPointFile(grid, AppendRows, list);
        benchmark::DoNotOptimize(grid.Rows());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AppendIntoLargePage)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SavePage(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString page = dir.filePath("page.tmp");
    WriteFile(page, PointLines(0, n));
    Grid grid = EmptyPage();
    LoadPointFile(grid, ReplaceRows, page);
    for (auto _ : state)
        benchmark::DoNotOptimize(SavePageFile(grid, dir.filePath("saved.tmp")).ok());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SavePage)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_ReadPage(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString page = dir.filePath("page.tmp");
    WriteFile(page, PointLines(0, n));
    for (auto _ : state) {
        Grid grid = EmptyPage();
        LoadPointFile(grid, ReplaceRows, page);
        benchmark::DoNotOptimize(grid.Rows());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadPage)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
