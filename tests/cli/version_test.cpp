// SPDX-License-Identifier: GPL-3.0-or-later
// "--version" of both programs, run as processes: the version, the program
// folder in use, exit code 0, and no window system needed.

#include "base/version.h"
#include "cli/cli_process.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright::testing {
namespace {

// Starts the two programs as child processes with --version and checks what comes back. RunVersion
// builds the child's environment, waits for it to end and returns exit code and standard output;
// the test then compares the first two lines with the expected name, version and folder. exitCode
// starts at -1, so a run that timed out also fails the caller's check for 0.
struct VersionRun {
    int exitCode = -1;
    QString out;
};

// Runs `program --version` with the program folder `home` and no display.
VersionRun RunVersion(const QString& program, const QString& home) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PINWRIGHT_HOME"), home);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // An inherited platform choice such as offscreen would let a program that sets up its window
    // system too early pass without a display, so it is dropped as well.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, {QStringLiteral("--version")});
    VersionRun run;
    // A child still running after 60 seconds is killed; the second wait lets it end before process
    // is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " --version did not finish";
        return run;
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program.toStdString();
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

TEST(VersionTest, BothProgramsPrintTheVersionAndTheProgramFolder) {
    QTemporaryDir home;
    const struct {
        const char* name;
        QString program;
    } programs[] = {
        {"pinwright-cli", cliProgram()},
        {"pinwright", QStringLiteral(PINWRIGHT_BINARY_DIR "/app/pinwright")},
    };
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        const VersionRun run = RunVersion(p.program, home.path());
        EXPECT_EQ(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        // Fatal, because lines[0] and lines[1] are read below.
        ASSERT_GE(lines.size(), 2) << run.out.toStdString();
        EXPECT_EQ(lines[0], QString::fromUtf8(p.name) + u' ' + QLatin1String(kPinwrightVersion));
        EXPECT_TRUE(lines[1].contains(QDir::toNativeSeparators(home.path())))
            << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("PINWRIGHT_HOME"))) << lines[1].toStdString();
        // Both runs share home, so a file left by the first program would fail the second one's
        // check too.
        EXPECT_TRUE(QDir(home.path()).isEmpty()) << "--version writes nothing";
    }
}

} // namespace
} // namespace pinwright::testing
