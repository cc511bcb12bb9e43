// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_command.h"

namespace pinwright {

// convert IN OUT: a point list or a device file into a point list, a
// RegisteredInfo.bin, a FavList or a .poi, with the editor's bytes.
CliCommand ConvertCommand();

} // namespace pinwright
