#pragma once

#include "sdcard/program_build.h"
#include "sdcard/sd_card_session.h"

#include <QString>

namespace pinwright {

// The question before a card is written whose runner is known not to start
// on the navigation device: "このカードのQuellrunnerはこのPCのシミュレータ用で、
// ナビでは動きません。シミュレータで試すカードとして作りますか？"
QString SimulatorCardQuestionText(const ProgramBuild& build);
// What the command-line tool says after making such a card.
QString SimulatorCardMadeText(const ProgramBuild& build);

// Before a card of the program set `setName` is written: when its runner is
// known not to start on the navigation device, asks the question, once per
// run of the editor (the session's simulatorCardAccepted keeps the "OK").
// True when the card may be written: the runner is for the device, its
// build cannot be told, the user answered "OK" now or earlier.
bool ConfirmSimulatorCard(SdCardSession& session, const QString& setName);

} // namespace pinwright
