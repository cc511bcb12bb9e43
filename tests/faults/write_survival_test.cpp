// SPDX-License-Identifier: GPL-3.0-or-later
// A page save, a settings save, an export and a card write, each killed at
// random moments and each run with too little room: every file is found
// either as it was or as it was to become, never in part, and a write that
// could not finish says so.
#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "editor/model/settings_file.h"
#include "faults/fault_files.h"
#include "formats/registered_info.h"
#include "sdcard/write_card.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/resource.h>

namespace pinwright {
namespace {

constexpr int kKilledRuns = 12;
// Room for the old files, not for the new: every write here is larger.
constexpr rlim_t kSmallFileLimit = 32 * 1024;

struct WriterRun {
    bool finished = false; // ran to its end (not killed)
    int exitCode = -1;
    QString error;
};

// Runs fault_writer; kills it after `killAfterMs` unless it is null.
WriterRun RunWriter(const QStringList& arguments, std::optional<int> killAfterMs,
                    std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    if (fileSizeLimit) {
        const rlim_t limit = *fileSizeLimit;
        process.setChildProcessModifier([limit] {
            // A write past the limit then fails with EFBIG instead of ending
            // the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &size);
        });
    }
    process.start(QStringLiteral(FAULT_WRITER), arguments);
    EXPECT_TRUE(process.waitForStarted());
    if (killAfterMs) {
        QThread::msleep(static_cast<unsigned long>(*killAfterMs));
        process.kill(); // SIGKILL
    }
    EXPECT_TRUE(process.waitForFinished(60000));
    WriterRun run;
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.error = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

// The generation of a whole file, or nothing when it is missing, cut or mixed.
using GenerationOf = std::function<std::optional<int>()>;

// The generation that every name of `names` carries, when all carry the same.
std::optional<int> CommonGeneration(const QStringList& names) {
    if (names.size() != kFaultPoints)
        return std::nullopt;
    const int generation = names.front().section(u'-', 0, 0).mid(1).toInt();
    for (int i = 0; i < kFaultPoints; ++i)
        if (names[i] != FaultPointName(generation, i))
            return std::nullopt;
    return generation;
}

class WriteSurvival : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // Generation 0 is written whole; then each later generation is started
    // and killed after a random delay within the time a whole write takes.
    void KillAtRandom(const std::function<QStringList(int)>& arguments,
                      const GenerationOf& generationOnDisk) {
        QElapsedTimer timer;
        timer.start();
        const WriterRun first = RunWriter(arguments(0), std::nullopt);
        ASSERT_TRUE(first.finished && first.exitCode == 0) << first.error.toStdString();
        const int wholeRunMs = static_cast<int>(timer.elapsed());
        ASSERT_EQ(generationOnDisk(), 0);

        std::random_device seeder;
        const unsigned seed = seeder();
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> delay(0, wholeRunMs + wholeRunMs / 4);
        int onDisk = 0;
        int killedMidway = 0;
        for (int generation = 1; generation <= kKilledRuns; ++generation) {
            const int killAfter = delay(random);
            const WriterRun run = RunWriter(arguments(generation), killAfter);
            const std::optional<int> found = generationOnDisk();
            ASSERT_TRUE(found.has_value()) << "generation " << generation << " killed after "
                                           << killAfter << " ms left a partial file";
            ASSERT_TRUE(*found == onDisk || *found == generation)
                << "found " << *found << ", expected " << onDisk << " or " << generation;
            if (run.finished) {
                EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
            }
            if (!run.finished && *found == onDisk)
                ++killedMidway;
            onDisk = *found;
        }
        // How many runs were killed before they replaced the file, for the report.
        RecordProperty("killed_before_done", killedMidway);
    }

    // A run with too little room fails, says why and leaves the old file.
    void FillTheDisk(const std::function<QStringList(int)>& arguments,
                     const GenerationOf& generationOnDisk) {
        const WriterRun first = RunWriter(arguments(0), std::nullopt, kSmallFileLimit * 64);
        ASSERT_TRUE(first.finished && first.exitCode == 0) << first.error.toStdString();
        const WriterRun starved = RunWriter(arguments(1), std::nullopt, kSmallFileLimit);
        EXPECT_TRUE(starved.finished) << "the write must end by itself, not by a signal";
        EXPECT_EQ(starved.exitCode, 1);
        EXPECT_FALSE(starved.error.isEmpty()) << "the failure is reported";
        EXPECT_EQ(generationOnDisk(), 0);
    }

    std::optional<int> PageGeneration() const {
        if (!QFile::exists(path("page.txt")))
            return std::nullopt;
        Grid grid(1, PointColumnCount);
        if (!LoadPointFile(grid, ReplaceRows, path("page.txt")).ok())
            return std::nullopt;
        QStringList names;
        for (int row = 1; row < grid.Rows(); ++row)
            names << grid.TextMatrix(row, ColName);
        return CommonGeneration(names);
    }

    std::optional<int> SettingsGeneration() const {
        const SettingsLines lines = ReadSettings(dir.path());
        const int generation = lines.line1.section(u' ', 1, 1).toInt();
        if (lines.line1 != FaultSettingsLine(generation) || lines.line2 != QStringLiteral("3"))
            return std::nullopt;
        return generation;
    }

    std::optional<int> ExportGeneration() const {
        const Result<QStringList> read = ReadShiftJisLines(path("out.poi"), LineRule::CrLfOrLf);
        if (!read || read->size() != kFaultPoints + 2 ||
            read->front() != QStringLiteral("HEADER") || read->back() != QStringLiteral("FOOTER"))
            return std::nullopt;
        QStringList names;
        for (qsizetype i = 1; i + 1 < read->size(); ++i)
            names << read.value()[i].section(u';', 0, 0);
        return CommonGeneration(names);
    }

    // The card's script and data file belong together: a script is there only
    // beside the whole data file of its own generation. Without a script the
    // card is not ready, whatever its data file holds; it counts as the
    // previous generation.
    std::optional<int> CardGeneration(int& previous) const {
        QFile script(path("card/Quellrunner.txt"));
        if (!script.exists())
            return previous;
        if (!script.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray scriptBytes = script.readAll();
        QFile data(path("card/W_RegisteredInfo.bin"));
        if (!data.open(QIODevice::ReadOnly))
            return std::nullopt;
        QStringList names;
        for (const RegisteredRecord& record : DecodeRegisteredInfo(data.readAll()))
            names << record.name;
        const std::optional<int> generation = CommonGeneration(names);
        if (!generation || scriptBytes != WriteCardScriptBytes(FaultCardCaption(*generation)))
            return std::nullopt;
        previous = *generation;
        return generation;
    }

    void AddWriteProgramSet() {
        QDir(dir.path()).mkpath(QStringLiteral("program/writesd"));
        QDir(dir.path()).mkpath(QStringLiteral("card"));
        for (const char* name : {"quellrunner", "Copy.QRX"})
            ASSERT_TRUE(
                WriteFileSafely(path(QStringLiteral("program/writesd/") + name), name).ok());
    }

    QTemporaryDir dir;
};

TEST_F(WriteSurvival, PageSaveKilledAtRandomLeavesTheOldOrTheNewPage) {
    KillAtRandom(
        [this](int g) {
            return QStringList{"page", path("page.txt"), QString::number(g)};
        },
        [this] { return PageGeneration(); });
}

TEST_F(WriteSurvival, SettingsSaveKilledAtRandomLeavesTheOldOrTheNewSettings) {
    KillAtRandom(
        [this](int g) {
            return QStringList{"settings", dir.path(), QString::number(g)};
        },
        [this] { return SettingsGeneration(); });
}

TEST_F(WriteSurvival, ExportKilledAtRandomLeavesTheOldOrTheNewFile) {
    KillAtRandom(
        [this](int g) {
            return QStringList{"export", path("out.poi"), QString::number(g)};
        },
        [this] { return ExportGeneration(); });
}

TEST_F(WriteSurvival, CardWriteKilledAtRandomNeverPairsAScriptWithOtherData) {
    AddWriteProgramSet();
    int previous = 0;
    KillAtRandom(
        [this](int g) {
            return QStringList{"card", path("card"), path("program"), QString::number(g)};
        },
        [this, &previous] { return CardGeneration(previous); });
}

TEST_F(WriteSurvival, AFullDiskFailsTheWriteWithAnErrorAndKeepsTheOldFile) {
    FillTheDisk(
        [this](int g) {
            return QStringList{"page", path("page.txt"), QString::number(g)};
        },
        [this] { return PageGeneration(); });
    FillTheDisk(
        [this](int g) {
            return QStringList{"settings", dir.path(), QString::number(g)};
        },
        [this] { return SettingsGeneration(); });
    FillTheDisk(
        [this](int g) {
            return QStringList{"export", path("out.poi"), QString::number(g)};
        },
        [this] { return ExportGeneration(); });
}

TEST_F(WriteSurvival, ACardWriteThatRunsOutOfRoomHasNoScriptAndSaysSo) {
    AddWriteProgramSet();
    const auto arguments = [this](int g) {
        return QStringList{"card", path("card"), path("program"), QString::number(g)};
    };
    const WriterRun first = RunWriter(arguments(0), std::nullopt);
    ASSERT_TRUE(first.finished && first.exitCode == 0) << first.error.toStdString();
    ASSERT_TRUE(QFile::exists(path("card/Quellrunner.txt")));
    const WriterRun starved = RunWriter(arguments(1), std::nullopt, kSmallFileLimit);
    EXPECT_TRUE(starved.finished);
    EXPECT_EQ(starved.exitCode, 1);
    EXPECT_FALSE(starved.error.isEmpty());
    EXPECT_FALSE(QFile::exists(path("card/Quellrunner.txt")))
        << "no script beside a data file that could not be written";
}

} // namespace
} // namespace pinwright
