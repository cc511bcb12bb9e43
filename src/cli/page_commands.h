// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_command.h"

namespace pinwright {

// pages and page N: the editor's ten pages as they are in the program
// folder. Pages are numbered 1 to 10 in the order of the tabs, so page N
// is the tab whose default caption is PN (page file ptmp/tmp<N-1>.tmp).
CliCommand PagesCommand();
CliCommand PageCommand();

} // namespace pinwright
