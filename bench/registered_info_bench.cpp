// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a 100,000-record RegisteredInfo.bin into a page, and building the
// file image of a 100,000-row page.
#include "formats/registered_info.h"
#include "formats/registered_info_import.h"
#include "formats/registered_info_rows.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace pinwright;

namespace {

// Sets the size of the page and the count the reading is checked against. The benchmark names
// spell the number out and have to follow a change.
constexpr int kPoints = 100000;

// Rows count from 1 and are padded to six decimals: row 1 gives 35.000001, row 100000 gives
// 35.100000. Past 999,999 the number would outgrow the padding and positions would repeat.
PointList pageOf(int points) {
    PointList page;
    page.reserve(static_cast<std::size_t>(points));
    for (int row = 1; row <= points; ++row)
        page.push_back({QStringLiteral("地点%1").arg(row),
                        QStringLiteral("35.%1").arg(row, 6, 10, QLatin1Char('0')),
                        QStringLiteral("139.%1").arg(row, 6, 10, QLatin1Char('0')),
                        QStringLiteral("6259"), QStringLiteral("2008/05/01 13:45:00"),
                        QStringLiteral("3"), QString()});
    return page;
}

void BuildFrom100000Rows(benchmark::State& state) {
    // Built once before the loop, so only the making of the image is timed.
    const PointList grid = pageOf(kPoints);
    for (auto _ : state) {
        QByteArray image = BuildRegisteredInfoImage(grid);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BuildFrom100000Rows)->Unit(benchmark::kMillisecond);

void Read100000RecordsIntoAPage(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RegisteredInfo.bin"));
    {
        // The inner block ends the life of the file object, which closes and flushes it before the
        // first import opens the path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(BuildRegisteredInfoImage(pageOf(kPoints)));
    }
    const QDateTime readAt(QDate(2008, 5, 1), QTime(13, 45, 0));
    for (auto _ : state) {
        const auto imported = ImportRegisteredInfoFile(path, readAt);
        // The count is compared too, so that a reading that lost records does not pass for a fast
        // one.
        if (!imported || imported->points.size() != kPoints)
            state.SkipWithError("the page did not receive every point");
    }
}
BENCHMARK(Read100000RecordsIntoAPage)->Unit(benchmark::kMillisecond);

} // namespace
