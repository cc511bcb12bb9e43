// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"
#include "cli/cli_console.h"
#include "formats/registered_info.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// pinwright-cli convert as one command runs it, in process, on 100,000
// points: a RegisteredInfo.bin of 100,000 records (53 MB) and the point list
// of the same points, each converted into the other and the list into the
// other device formats.
class ConvertFiles {
public:
    // Writes RegisteredInfo.bin with the encoder, then makes points.txt by running convert on that
    // file, so both inputs hold the same points. A failure at any step leaves ok_ false and skips
    // the steps after it; the caller has to check ok() before timing anything.
    explicit ConvertFiles(int records) {
        std::vector<pinwright::RegisteredRecord> points;
        points.reserve(static_cast<std::size_t>(records));
        // The remainder steps the latitude and the whole quotient the longitude, so no two records
        // share a position: record 2345 lies at 35.345, 135.02.
        for (int i = 0; i < records; ++i)
            points.push_back({static_cast<std::uint8_t>(i % 7), QStringLiteral("地点%1").arg(i),
                              35.0 + (i % 1000) * 0.001, 135.0 + (i / 1000) * 0.01});
        QFile file(path(QStringLiteral("RegisteredInfo.bin")));
        ok_ = file.open(QIODevice::WriteOnly) &&
              file.write(pinwright::EncodeRegisteredInfo(points)) > 0;
        // Closing flushes what QFile still buffers; the convert below opens the same path and has
        // to find the whole file there.
        file.close();
        ok_ = ok_ && run({QStringLiteral("convert"), path(QStringLiteral("RegisteredInfo.bin")),
                          path(QStringLiteral("points.txt"))});
    }
    ~ConvertFiles() { std::fclose(quiet_); }
    // The object owns the stream quiet_, and a copy would close it a second time.
    ConvertFiles(const ConvertFiles&) = delete;
    ConvertFiles& operator=(const ConvertFiles&) = delete;

    bool ok() const { return ok_; }
    QString path(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    bool run(const QStringList& words) { return pinwright::RunCli(words, console_) == 0; }

private:
    QTemporaryDir folder_;
    // Declared before console_, which is built from this pointer; members are initialised in the
    // order of declaration, so the two must not change places.
    std::FILE* quiet_ = std::fopen("/dev/null", "w");
    pinwright::CliConsole console_{quiet_, quiet_};
    bool ok_ = false;
};

// Makes its own input files on each call, outside the timed loop. Whatever the direction, the time
// covers a whole command: reading the input, converting and writing the output.
void Convert(benchmark::State& state, const char* input, const char* output, const char* to) {
    const int records = static_cast<int>(state.range(0));
    ConvertFiles files(records);
    if (!files.ok()) {
        state.SkipWithError("cannot write the input files");
        return;
    }
    const QStringList words{QStringLiteral("convert"), files.path(QString::fromUtf8(input)),
                            files.path(QString::fromUtf8(output)), QStringLiteral("--to"),
                            QString::fromUtf8(to)};
    const QString templatePath = QStringLiteral(PINWRIGHT_SOURCE_DIR) +
                                 QStringLiteral("/data/ストラーダpoiテンプレート.txt");
    // Only the poi conversion is given a template, taken from the source tree; the other formats
    // run without the option.
    const QStringList extra = QString::fromUtf8(to) == QStringLiteral("poi")
                                  ? QStringList{QStringLiteral("--template"), templatePath}
                                  : QStringList{};
    for (auto _ : state) {
        if (!files.run(words + extra)) {
            state.SkipWithError("convert failed");
            break;
        }
    }
    // Counts points and not commands, so the reported rate is points per second.
    state.SetItemsProcessed(state.iterations() * records);
}

BENCHMARK_CAPTURE(Convert, DeviceFileToPointList, "RegisteredInfo.bin", "out.txt", "txt")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, PointListToDeviceFile, "points.txt", "out.bin", "bin")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, PointListToPoi, "points.txt", "out.poi", "poi")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, PointListToFavList, "points.txt", "out.fav", "favlist")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
