// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ce/ce.h"

namespace pinwright::runner {

// Starts a program through the shell's "open" verb and waits up to one second
// for it. Nothing is reported.
void StartProgram(const ce::String& path, const ce::String& parameters);

} // namespace pinwright::runner
