// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of a whole-page change on a big page: a page of 10,000 points is
// cleared and the clear undone, as "ページ消去" and "元に戻す" do it. The
// goals are under 50 ms for the clear and its undo in memory, and under
// 100 ms with the page file written after each of them.
#include "editor/history/page_snapshot.h"
#include "editor/history/undo_history.h"
#include "editor/model/grid.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

using namespace pinwright;

namespace {

Grid PageOf(int points) {
    Grid grid(1, PointColumnCount);
    grid.setFixedCols(1);
    for (int i = 1; i <= points; ++i)
        grid.appendRow({QString::number(i), QStringLiteral("地点%1").arg(i),
                        QString::number(35.0 + i * 1e-6, 'f', 6),
                        QString::number(139.0 + i * 1e-6, 'f', 6), QStringLiteral("6259"),
                        QStringLiteral("2008/05/01 13:45:00"), QStringLiteral("3")});
    grid.setRow(points / 2);
    return grid;
}

// One clear and its undo: the snapshots of the step, the clear, the undo.
void ClearAndUndo(Grid& grid, UndoHistory& history) {
    PageSnapshot before = TakePageSnapshot(grid, QStringLiteral("P1"), true);
    grid.setRows(1);
    history.record(0, QStringLiteral("ページ消去"), std::move(before),
                   TakePageSnapshot(grid, QStringLiteral("P1"), true));
    RestorePageRows(grid, *history.undo(0));
}

void BM_ClearAndUndoInMemory(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    Grid grid = PageOf(points);
    UndoHistory history;
    for (auto _ : state) {
        ClearAndUndo(grid, history);
        benchmark::DoNotOptimize(grid.Rows());
    }
    if (grid.Rows() != points + 1)
        throw std::runtime_error("the undo lost rows");
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_ClearAndUndoInMemory)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ClearAndUndoWithPageFile(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp0.tmp"));
    Grid grid = PageOf(points);
    UndoHistory history;
    for (auto _ : state) {
        PageSnapshot before = TakePageSnapshot(grid, QStringLiteral("P1"), true);
        grid.setRows(1);
        if (!SavePageFile(grid, path).ok())
            throw std::runtime_error("cannot save the page");
        history.record(0, QStringLiteral("ページ消去"), std::move(before),
                       TakePageSnapshot(grid, QStringLiteral("P1"), true));
        RestorePageRows(grid, *history.undo(0));
        if (!SavePageFile(grid, path).ok())
            throw std::runtime_error("cannot save the page");
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_ClearAndUndoWithPageFile)->Arg(10000)->Unit(benchmark::kMillisecond);

// Recording a one-cell change of the big page, as every cell edit does.
void BM_RecordCellEditStep(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    Grid grid = PageOf(points);
    UndoHistory history;
    int i = 0;
    for (auto _ : state) {
        PageSnapshot before = TakePageSnapshot(grid, QStringLiteral("P1"), true);
        grid.setTextMatrix(1, ColName, QString::number(++i));
        history.record(0, QStringLiteral("セルの編集"), std::move(before),
                       TakePageSnapshot(grid, QStringLiteral("P1"), true));
    }
    state.counters["history_MiB"] =
        static_cast<double>(history.approximateBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_RecordCellEditStep)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
