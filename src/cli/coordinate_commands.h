// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_command.h"

#include <functional>

namespace pinwright {

// transform, degrees, dms, msec and sec: the coordinate conversions of the
// editor, one value in and the editor's text out.
//
CliCommand TransformCommand();
CliCommand DegreesCommand();
CliCommand DmsCommand();
CliCommand MsecCommand();
CliCommand SecCommand();

} // namespace pinwright
