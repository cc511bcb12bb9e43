// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/qt_printers.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright::testing {

// What one run of pinwright-cli left behind.
struct CliRun {
    // Stays -1 when the tool did not finish in time, so a comparison with an expected exit code
    // fails too.
    int exitCode = -1;
    // Kept as raw bytes, since standard output may be UTF-8 text or a Shift-JIS point list
    // depending on the command.
    QByteArray out;
    QByteArray err;
    QString errText() const { return QString::fromUtf8(err); }
};

inline QString cliProgram() {
    return QStringLiteral(PINWRIGHT_BINARY_DIR "/app/pinwright-cli");
}

// Runs the built tool with the program folder `home` and no standard input.
inline CliRun runCli(const QStringList& arguments, const QString& home) {
    QProcess process;
    // Starts from the caller's environment and changes one variable, so the tool still finds
    // whatever else it needs there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PINWRIGHT_HOME"), home);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(cliProgram(), arguments);
    CliRun run;
    // Also false when the program could not be started, for example because it was not built.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits for the end after the kill, so that process is not destroyed while the program
        // still runs.
        process.waitForFinished();
        ADD_FAILURE() << "pinwright-cli did not finish: " << arguments.join(u' ').toStdString();
        return run;
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit)
        << "pinwright-cli crashed: " << arguments.join(u' ').toStdString();
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// A fresh, empty program folder for each test.
class CliTest : public ::testing::Test {
protected:
    CliRun run(const QStringList& arguments) { return runCli(arguments, home.path()); }
    QString homePath(const QString& name) const { return QDir(home.path()).filePath(name); }

    // GoogleTest builds a new fixture object for each test, and the folder is removed together
    // with it.
    QTemporaryDir home;
};

} // namespace pinwright::testing
