// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/simulator_card_confirm.h"

#include "sdcard/card_programs.h"
#include "sdcard/simulator_card_question.h"

namespace pinwright {

bool ConfirmSimulatorCard(SdCardSession& session, const QString& setName) {
    const CardRunner runner = CardRunnerOf(session.programFolder, setName);
    if (!runner.found || !runner.build.knownNotForDevice())
        return true;
    if (session.state.simulatorCardAccepted)
        return true;
    if (!SdQuestion(session, SimulatorCardQuestionText(runner.build)))
        return false;
    session.state.simulatorCardAccepted = true;
    return true;
}

} // namespace pinwright
