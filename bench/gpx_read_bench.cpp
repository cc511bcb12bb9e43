// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a GPX file of 100,000 waypoints into a point list, as a phone
// app's or a receiver's export is imported. bench/compare_gpx_read.sh runs
// the same file through gpsbabel for comparison; the goal is at most half of
// gpsbabel's time at no more peak memory.
//
// PINWRIGHT_BENCH_GPX names a file to read instead of the generated one.
#include "formats/interop_formats.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

using namespace pinwright;

namespace {

constexpr int kWaypoints = 100000;

QByteArray GpxText(int waypoints) {
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:pw=\"https://pinwright.example/gpx/1\">\n";
    for (int i = 0; i < waypoints; ++i) {
        text += QStringLiteral("  <wpt lat=\"%1\" lon=\"%2\">\n"
                               "    <time>2024-05-01T%3:%4:%5Z</time>\n"
                               "    <name>地点 %6</name>\n"
                               "    <desc>説明 %6</desc>\n"
                               "    <sym>Flag, Blue</sym>\n"
                               "    <extensions><pw:symbol>%7</pw:symbol></extensions>\n"
                               "  </wpt>\n")
                    .arg(30.0 + (i % 1000) * 0.01234567, 0, 'f', 6)
                    .arg(130.0 + (i / 1000) * 0.0987654, 0, 'f', 6)
                    .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                    .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i)
                    .arg(i % 300)
                    .toUtf8();
    }
    text += "</gpx>\n";
    return text;
}

// The file read: the one named by PINWRIGHT_BENCH_GPX, or one written once.
QString BenchFile() {
    const QString given = qEnvironmentVariable("PINWRIGHT_BENCH_GPX");
    if (!given.isEmpty())
        return given;
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("bench.gpx"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(GpxText(kWaypoints)) < 0)
            throw std::runtime_error("cannot write the bench file");
        return file;
    }();
    return path;
}

void BM_ReadGpxIntoPointList(benchmark::State& state) {
    const QString path = BenchFile();
    const auto gpx = MakeGpxFormat();
    ReadOptions options;
    options.fileName = path;
    options.readAt = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    size_t points = 0;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot open the bench file");
        PointList list;
        const auto result = gpx->read(file, options, [&](Point&& point) {
            list.push_back(std::move(point));
            return true;
        });
        if (!result)
            throw std::runtime_error(result.errorText().toStdString());
        points = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_ReadGpxIntoPointList)->Unit(benchmark::kMillisecond);

} // namespace
