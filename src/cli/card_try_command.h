// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_command.h"

namespace pinwright {

// card try DIR [--device FILE]: runs the card in DIR on the simulated device
// of the program folder with the program folder's simulator build of the
// runner, and tells what the device showed, copied and tapped and how its
// registered points changed. `words` are the words after "try".
int RunCardTry(const CliCommand& self, const QStringList& words, CliConsole& console);

} // namespace pinwright
