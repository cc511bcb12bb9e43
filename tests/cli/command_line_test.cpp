// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_process.h"

#include <QRegularExpression>

namespace pinwright::testing {
namespace {

// Checks how the tool answers help requests and wrong command lines, before any real work is done.
// The tests loop over this list of commands or over small sets of argument lists and tell the two
// output streams apart: help goes to standard output with exit code 0, complaints go to standard
// error. A new command has to be added to the list to be covered.
const QStringList kCommands = {"convert", "point", "transform", "degrees", "dms",
                               "msec",    "sec",   "pages",     "page",    "card"};

TEST_F(CliTest, HelpListsEveryCommandOnStandardOutput) {
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"help"}, QStringList{"-h"}}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.err.isEmpty());
        const QString out = QString::fromUtf8(result.out);
        // The pattern wants the name at the start of an indented line with a space or line end
        // after it. Otherwise "page" would be found in "pages" and "sec" in "msec".
        for (const QString& command : kCommands)
            EXPECT_TRUE(
                out.contains(QRegularExpression(QStringLiteral("\\n  %1[ \\n]").arg(command))))
                << command.toStdString();
    }
}

TEST_F(CliTest, EveryCommandAnswersHelpWithoutRunning) {
    for (const QString& command : kCommands) {
        // The other words do not matter, not even a wrong option.
        const CliRun result = run({command, "--datum", "x", "--help"});
        EXPECT_EQ(result.exitCode, 0) << command.toStdString();
        EXPECT_TRUE(result.err.isEmpty());
        EXPECT_TRUE(QString::fromUtf8(result.out)
                        .contains(QRegularExpression(
                            QStringLiteral("^使い方: pinwright-cli %1[ \\n]").arg(command))))
            << result.out.toStdString();
        // Both ways of asking must give the same bytes, not just similar text.
        EXPECT_EQ(run({"help", command}).out, result.out);
    }
}

TEST_F(CliTest, HelpAfterDoubleDashIsText) {
    // Read as the text to convert, which is no degree value: no help.
    const CliRun result = run({"degrees", "--", "--help"});
    // The command line itself is well formed, so an unreadable value gives 1 and not 2.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.errText().contains(QStringLiteral("度の値として読めません: --help")))
        << result.errText().toStdString();
}

TEST_F(CliTest, WrongCommandLinesGoToStandardErrorWithExitTwo) {
    // The empty list stands for a call without any argument, which counts as a wrong command line
    // and not as a request for help.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"convrt"}, QStringList{"sec", "--frobnicate", "1"},
          QStringList{"sec", "--help=yes", "1"}}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_FALSE(result.err.isEmpty());
    }
}

} // namespace
} // namespace pinwright::testing
