// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_console.h"

#include <QString>

namespace pinwright {

// Says on standard error which build of the runner a card of the program set
// `setName` carries ("Quellrunner: このPCのシミュレータ用 (Linux x86-64)").
// When that runner is known not to start on the navigation device, it adds
// that the card was made for the simulator, unless the user said so with
// --simulator (`forSimulator`).
void ReportCardRunner(CliConsole& console, const QString& programFolder, const QString& setName,
                      bool forSimulator);

} // namespace pinwright
