// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_command.h"

namespace pinwright {

// map: a still picture of a page's points on the map, as a PNG file.
CliCommand MapCommand();

} // namespace pinwright
