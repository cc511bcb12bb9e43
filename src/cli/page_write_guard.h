// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_console.h"

#include <QString>

namespace pinwright {

// True when the output file is one of the editor's page files (in the
// program folder's page folder).
bool IsPageFileOfProgramFolder(const QString& output, const QString& programFolder);

// A command about to write the output file checks here first: while the
// editor holds the program folder its pages are the editor's, and a write
// would be lost at its next save (or lose the editor's). True, with the
// reason on the console, when the write must not happen.
bool RefusePageWriteWhileEditorRuns(const QString& output, CliConsole& console);

} // namespace pinwright
