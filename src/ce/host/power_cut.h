// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Power cuts of the simulated device. QR_POWER_CUT_AFTER_BYTES=N: the N-th
// byte written to a file is the last one written; QR_POWER_CUT_AFTER_OPS=K:
// the K-th file create, rename or delete is the last one completed. Then the
// process kills itself at once (SIGKILL: no destructors, no flush), leaving
// the device's files as the cut left them.
//
// The counts cover the whole run: the runner and every plug-in embed a copy
// of this code, each with statics of its own, so the counts so far live in
// the process's environment (QR_POWER_CUT_BYTES_WRITTEN,
// QR_POWER_CUT_OPS_DONE), which the runner and the libraries it loads share,
// and which a program the runner starts inherits.

#include <cstddef>

namespace pinwright::ce::host {

// How many of `wanted` bytes may be written before the power goes: all of
// them without a byte limit.
std::size_t BytesBeforePowerCut(std::size_t wanted);

// Counts bytes just written; cuts the power when the byte limit is reached.
void CountBytesWritten(std::size_t written);

// Counts a file create, rename or delete just completed; cuts the power when
// the operation limit is reached.
void CountFileOperation();

} // namespace pinwright::ce::host
