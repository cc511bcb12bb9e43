// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_console.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace pinwright {

// Exit codes of pinwright-cli.
enum CliExit : int {
    ExitSuccess = 0,
    // The command could not do its job: a file missing or unreadable, a file
    // that could not be written, no point in the text.
    ExitFailure = 1,
    // The command line does not fit the command, or transform was given a
    // datum it does not know.
    ExitUsage = 2,
};

// One command of pinwright-cli.
struct CliCommand {
    QString name;
    // The synopsis, and one line on what the command does, for the list of
    // commands.
    QString synopsis;
    QString summary;
    // What "--help" prints: the synopsis and what the command does.
    QString help;
    // Runs the command on the words after its name; "--help" among them is
    // answered before the command runs.
    std::function<int(const CliCommand& self, const QStringList& words, CliConsole& console)> run;
};

// Reports a command line that does not fit: the reason and how to get help.
int UsageError(CliConsole& console, const CliCommand& command, const QString& reason);

// Runs a command that takes one text: its words joined by blanks, as a shell
// splits an unquoted text. No words, or an option it does not know, is a
// usage error.
int RunOnJoinedText(const CliCommand& command, const QStringList& words, CliConsole& console,
                    const std::function<int(const QString& text)>& run);

} // namespace pinwright
