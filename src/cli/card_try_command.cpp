// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/card_try_command.h"

#include "base/program_folder.h"
#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "cli/cli_arguments.h"
#include "sdcard/card_folder.h"
#include "sdcard/card_names.h"
#include "sdcard/device_trace_narrator.h"
#include "sdcard/simulated_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <utility>

namespace pinwright {

namespace {

const QString kDevice = QStringLiteral("device");
const QString kPowerCutAfterBytes = QStringLiteral("power-cut-after-bytes");
const QString kPowerCutAfterOps = QStringLiteral("power-cut-after-ops");
// The runner ends a card on its own within seconds, its notices answered at
// once; a runner still going after this long is stopped.
constexpr int kRunLimitMs = 120000;
constexpr int kPollMs = 50;

// Reads the trace as it grows and hands on each complete line.
class TraceFollower {
public:
    explicit TraceFollower(QString path) : path_(std::move(path)) {}

    void poll(const std::function<void(const QString&)>& line, bool final) {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset_))
            return;
        pending_ += file.readAll();
        offset_ = file.pos();
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            line(QString::fromUtf8(pending_.left(end)));
            pending_.remove(0, end + 1);
        }
        if (final && !pending_.isEmpty()) {
            line(QString::fromUtf8(pending_));
            pending_.clear();
        }
    }

private:
    QString path_;
    qint64 offset_ = 0;
    QByteArray pending_;
};

// How one run of the runner on the simulated device ended.
enum class RunEnd {
    Finished, // ended by itself; exitCode holds its code
    PowerCut, // killed by the simulated power cut
    Failed,   // did not start, ended abnormally or did not end: already said
};

struct DeviceRun {
    RunEnd end = RunEnd::Failed;
    int exitCode = 0;
};

// Runs the card's runner once on the simulated device and tells what the
// device does as it happens. `powerCut` is the environment variable and
// value of a power cut, or empty.
DeviceRun RunOnDevice(const QString& deviceFolder, const QString& scriptText,
                      const std::pair<QString, QString>& powerCut, CliConsole& console) {
    DeviceRun result;
    QTemporaryDir traceFolder;
    if (!traceFolder.isValid()) {
        console.error(QStringLiteral("一時フォルダを作れません"));
        return result;
    }
    const QString tracePath = traceFolder.filePath(QStringLiteral("trace.txt"));
    const QString cardOnDevice = QDir(deviceFolder).filePath(QStringLiteral("SDMMC"));
    QProcess runner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QR_DEVICE_ROOT"), deviceFolder);
    environment.insert(QStringLiteral("QR_TRACE"), tracePath);
    // Every path stays inside the simulated device, and EXEC starts only
    // programs that lie there.
    environment.insert(QStringLiteral("QR_CONFINED"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QR_KEY"));
    // A cut is only ever the one asked for, counted from this run's start.
    for (const QString& name : environment.keys()) {
        if (name.startsWith(QStringLiteral("QR_POWER_CUT_")))
            environment.remove(name);
    }
    if (!powerCut.first.isEmpty())
        environment.insert(powerCut.first, powerCut.second);
    runner.setProcessEnvironment(environment);
    runner.setWorkingDirectory(cardOnDevice);
    runner.setStandardInputFile(QProcess::nullDevice());
    runner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    runner.setStandardOutputFile(QProcess::nullDevice());
    runner.start(QDir(cardOnDevice).filePath(QStringLiteral("quellrunner")),
                 {QStringLiteral("\\SDMMC\\") + kCardScriptName});
    if (!runner.waitForStarted()) {
        console.error(QStringLiteral("Quellrunner を起動できません: ") + runner.errorString());
        return result;
    }

    DeviceTraceNarrator narrator(ScriptCopies(scriptText));
    TraceFollower trace(tracePath);
    bool cutSeen = false;
    const auto tell = [&narrator, &console, &cutSeen](const QString& line) {
        if (line.startsWith(QStringLiteral("PowerCut\t")))
            cutSeen = true;
        for (const QString& said : narrator.feed(line))
            console.printLine(said);
    };
    int waited = 0;
    while (!runner.waitForFinished(kPollMs)) {
        trace.poll(tell, false);
        waited += kPollMs;
        if (waited >= kRunLimitMs) {
            runner.kill();
            runner.waitForFinished();
            console.error(QStringLiteral("Quellrunner が終わらないので止めました"));
            return result;
        }
    }
    trace.poll(tell, true);

    if (runner.exitStatus() != QProcess::NormalExit) {
        // The simulated power cut says so in the trace before it kills.
        if (cutSeen && !powerCut.first.isEmpty()) {
            result.end = RunEnd::PowerCut;
            return result;
        }
        console.error(QStringLiteral("Quellrunner が異常終了しました"));
        return result;
    }
    result.end = RunEnd::Finished;
    result.exitCode = runner.exitCode();
    return result;
}

// The files that a copy cut short left on the device, as device paths.
void TellInterruptedCopies(const QString& deviceFolder, CliConsole& console) {
    for (const QString& file : InterruptedCopyFiles(deviceFolder))
        console.printLine(QStringLiteral("ナビに残ったコピーの途中のファイル: ") + file);
}

// A power cut from the options: the environment variable and its count, or
// an error text; neither when no cut is asked for.
struct PowerCutOption {
    std::pair<QString, QString> variable;
    QString error;
};

PowerCutOption PowerCutOf(const CliArguments& arguments) {
    PowerCutOption option;
    const bool afterBytes = arguments.has(kPowerCutAfterBytes);
    const bool afterOps = arguments.has(kPowerCutAfterOps);
    if (afterBytes && afterOps) {
        option.error = QStringLiteral("--power-cut-after-bytes と --power-cut-after-ops は"
                                      "一緒に指定できません");
        return option;
    }
    if (!afterBytes && !afterOps)
        return option;
    const QString name = afterBytes ? kPowerCutAfterBytes : kPowerCutAfterOps;
    const QString text = arguments.value(name).trimmed();
    bool ok = false;
    const qulonglong count = text.toULongLong(&ok);
    if (!ok || count == 0 || text.startsWith(u'+')) {
        option.error = QStringLiteral("--%1 には 1 以上の整数を指定してください: %2")
                           .arg(name, arguments.value(name));
        return option;
    }
    option.variable = {afterBytes ? QStringLiteral("QR_POWER_CUT_AFTER_BYTES")
                                  : QStringLiteral("QR_POWER_CUT_AFTER_OPS"),
                       QString::number(count)};
    return option;
}

} // namespace

int RunCardTry(const CliCommand& self, const QStringList& words, CliConsole& console) {
    const CliArguments arguments = ParseCliArguments(
        words, {{kDevice, true}, {kPowerCutAfterBytes, true}, {kPowerCutAfterOps, true}});
    if (!arguments.error.isEmpty())
        return UsageError(console, self, arguments.error);
    if (arguments.positional.size() != 1)
        return UsageError(console, self, QStringLiteral("試すカードのフォルダを指定してください"));
    const PowerCutOption powerCut = PowerCutOf(arguments);
    if (!powerCut.error.isEmpty())
        return UsageError(console, self, powerCut.error);
    const QString cardFolder = CardFolder(arguments.positional[0]);
    const QString script = QDir(cardFolder).filePath(kCardScriptName);
    if (!QFileInfo(script).isFile()) {
        console.error(QStringLiteral("カードにスクリプト (Quellrunner.txt) がありません: ") +
                      QDir::toNativeSeparators(cardFolder));
        return ExitFailure;
    }
    std::optional<QString> deviceFile;
    if (arguments.has(kDevice))
        deviceFile = arguments.value(kDevice);

    const QString programFolder = ProgramFolder();
    const Result<QString> runnerFolder = SimulatorRunnerFolder(programFolder);
    if (!runnerFolder) {
        console.error(runnerFolder.errorText());
        return ExitFailure;
    }
    const QString deviceFolder = SimulatedDeviceFolder(programFolder);
    const Result<CardSnapshot> snapshot =
        PrepareSimulatedDevice(deviceFolder, cardFolder, runnerFolder.value(), deviceFile);
    if (!snapshot) {
        console.error(snapshot.errorText());
        return ExitFailure;
    }
    DevicePoints before = ReadDevicePoints(deviceFolder);
    console.printLine(QStringLiteral("模擬のナビ: ") + QDir::toNativeSeparators(deviceFolder));

    // An unreadable script reads as empty: the run is then told without copies.
    const Result<QByteArray> scriptBytes = ReadWholeFile(script);
    const QString scriptText = DecodeShiftJis(scriptBytes ? scriptBytes.value() : QByteArray());

    if (!powerCut.variable.first.isEmpty()) {
        const DeviceRun cut = RunOnDevice(deviceFolder, scriptText, powerCut.variable, console);
        if (cut.end == RunEnd::Failed)
            return ExitFailure;
        if (cut.end == RunEnd::Finished)
            console.printLine(QStringLiteral("電源が切れる前にカードの実行が終わりました"));
        const DevicePoints afterCut = ReadDevicePoints(deviceFolder);
        console.printLine(DevicePointsChange(before, afterCut));
        TellInterruptedCopies(deviceFolder, console);
        console.printLine(QStringLiteral("電源を入れ直して、カードをもう一度動かします"));
        before = afterCut;
    }
    const DeviceRun run = RunOnDevice(deviceFolder, scriptText, {}, console);
    if (run.end != RunEnd::Finished)
        return ExitFailure;
    const DevicePoints after = ReadDevicePoints(deviceFolder);
    console.printLine(DevicePointsChange(before, after));
    TellInterruptedCopies(deviceFolder, console);
    const Result<QStringList> changed =
        CopyBackCardChanges(deviceFolder, cardFolder, snapshot.value());
    if (!changed) {
        console.error(changed.errorText());
        return ExitFailure;
    }
    for (const QString& name : changed.value())
        console.printLine(QStringLiteral("カードに書き込まれたファイル: ") + name);
    if (run.exitCode != 0) {
        console.error(QStringLiteral("Quellrunner がスクリプトを読めませんでした (終了コード ") +
                      QString::number(run.exitCode) + u')');
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace pinwright
