#include "cli/cli.h"
#include "cli/cli_console.h"
#include "formats/registered_info.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// pinwright-cli convert of a RegisteredInfo.bin of 100,000 records into a
// point list: reading, the datum transform of every point, the staging
// file, the grid and the Shift-JIS point list, as one command runs it.
void BM_ConvertDeviceFileToPointList(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString input = QDir(folder.path()).filePath(QStringLiteral("RegisteredInfo.bin"));
    const QString output = QDir(folder.path()).filePath(QStringLiteral("points.txt"));
    {
        std::vector<pinwright::RegisteredRecord> points;
        points.reserve(static_cast<std::size_t>(records));
        for (int i = 0; i < records; ++i)
            points.push_back({static_cast<std::uint8_t>(i % 7), QStringLiteral("地点%1").arg(i),
                              35.0 + (i % 1000) * 0.001, 135.0 + (i / 1000) * 0.01});
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the input file");
            return;
        }
        file.write(pinwright::EncodeRegisteredInfo(points));
    }

    std::FILE* quiet = std::fopen("/dev/null", "w");
    pinwright::CliConsole console(quiet, quiet);
    for (auto _ : state) {
        if (pinwright::RunCli({QStringLiteral("convert"), input, output}, console) != 0) {
            state.SkipWithError("convert failed");
            break;
        }
    }
    std::fclose(quiet);
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_ConvertDeviceFileToPointList)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
