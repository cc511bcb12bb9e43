// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/card_runner_report.h"

#include "sdcard/card_programs.h"
#include "sdcard/simulator_card_question.h"

namespace pinwright {

// Looks up the runner that a program set supplies, notes its build in every case, and warns only
// if it was found, is known not to suit the device, and the user did not ask for a simulator card.
void ReportCardRunner(CliConsole& console, const QString& programFolder, const QString& setName,
                      bool forSimulator) {
    const CardRunner runner = CardRunnerOf(programFolder, setName);
    console.note(RunnerBuildLine(runner));
    if (runner.found && runner.build.knownNotForDevice() && !forSimulator)
        console.warning(SimulatorCardMadeText(runner.build));
}

} // namespace pinwright
