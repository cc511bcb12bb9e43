// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_console.h"

#include <QStringList>

namespace pinwright {

// Runs pinwright-cli on the words of its command line (without the program
// name) and returns the exit code.
int RunCli(const QStringList& words, CliConsole& console);

} // namespace pinwright
