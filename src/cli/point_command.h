// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_command.h"

namespace pinwright {

// point TEXT: the point that pasting TEXT into the editor's paste box would
// add, as the grid holds it ("35.681236,139.767085"); exit 1 without one.
CliCommand PointCommand();

} // namespace pinwright
