// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pinwright {

// Lets the program's worker threads (tile decoders, the network manager's
// thread, host look-ups) end cleanly in the Windows build. There the C++
// runtime destroys a thread's thread_local objects after the TLS emulation
// has freed their storage, so a destructor reads freed memory; now and then
// it crashes inside the threads library's thread-exit hook while that holds
// its key lock, and the process then hangs at its own exit. Qt's regular
// expressions keep such an object (the JIT stack) in every thread that
// matches a JIT-compiled pattern; matched without the JIT they never touch
// it. So the JIT is switched off unless QT_ENABLE_REGEXP_JIT says otherwise.
// To be called first in main(), before any pattern is compiled; does nothing
// on other platforms.
void MakeWorkerThreadExitSafe();

} // namespace pinwright
