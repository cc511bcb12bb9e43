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

namespace pinwright {

namespace {

const QString kDevice = QStringLiteral("device");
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

} // namespace

int RunCardTry(const CliCommand& self, const QStringList& words, CliConsole& console) {
    const CliArguments arguments = ParseCliArguments(words, {{kDevice, true}});
    if (!arguments.error.isEmpty())
        return UsageError(console, self, arguments.error);
    if (arguments.positional.size() != 1)
        return UsageError(console, self, QStringLiteral("試すカードのフォルダを指定してください"));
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
    const DevicePoints before = ReadDevicePoints(deviceFolder);
    console.printLine(QStringLiteral("模擬のナビ: ") + QDir::toNativeSeparators(deviceFolder));

    QTemporaryDir traceFolder;
    if (!traceFolder.isValid()) {
        console.error(QStringLiteral("一時フォルダを作れません"));
        return ExitFailure;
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
    runner.setProcessEnvironment(environment);
    runner.setWorkingDirectory(cardOnDevice);
    runner.setStandardInputFile(QProcess::nullDevice());
    runner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    runner.setStandardOutputFile(QProcess::nullDevice());
    runner.start(QDir(cardOnDevice).filePath(QStringLiteral("quellrunner")),
                 {QStringLiteral("\\SDMMC\\") + kCardScriptName});
    if (!runner.waitForStarted()) {
        console.error(QStringLiteral("Quellrunner を起動できません: ") + runner.errorString());
        return ExitFailure;
    }

    // An unreadable script reads as empty: the run is then told without copies.
    const Result<QByteArray> scriptBytes = ReadWholeFile(script);
    DeviceTraceNarrator narrator(
        ScriptCopies(DecodeShiftJis(scriptBytes ? scriptBytes.value() : QByteArray())));
    TraceFollower trace(tracePath);
    const auto tell = [&narrator, &console](const QString& line) {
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
            return ExitFailure;
        }
    }
    trace.poll(tell, true);

    if (runner.exitStatus() != QProcess::NormalExit) {
        console.error(QStringLiteral("Quellrunner が異常終了しました"));
        return ExitFailure;
    }
    const DevicePoints after = ReadDevicePoints(deviceFolder);
    console.printLine(DevicePointsChange(before, after));
    const Result<QStringList> changed =
        CopyBackCardChanges(deviceFolder, cardFolder, snapshot.value());
    if (!changed) {
        console.error(changed.errorText());
        return ExitFailure;
    }
    for (const QString& name : changed.value())
        console.printLine(QStringLiteral("カードに書き込まれたファイル: ") + name);
    if (runner.exitCode() != 0) {
        console.error(QStringLiteral("Quellrunner がスクリプトを読めませんでした (終了コード ") +
                      QString::number(runner.exitCode()) + u')');
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace pinwright
