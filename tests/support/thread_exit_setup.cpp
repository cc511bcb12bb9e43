// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled into every test program of the Windows build, whose main() is
// GoogleTest's: the programs' worker threads end as the editor's and the
// tool's do (see MakeWorkerThreadExitSafe).
#include "base/thread_exit_safety.h"

namespace {

const bool kWorkerThreadExitMadeSafe = (pinwright::MakeWorkerThreadExitSafe(), true);

} // namespace
