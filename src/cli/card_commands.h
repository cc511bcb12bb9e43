// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_command.h"

namespace pinwright {

// card write DIR [--page N] and card read DIR: the editor's write card and
// read card, built into any folder without questions.
CliCommand CardCommand();

} // namespace pinwright
