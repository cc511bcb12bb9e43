// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sdcard/program_build.h"

#include <QString>

namespace pinwright {

// The question before a card is written whose runner is known not to start
// on the navigation device: "このカードのQuellrunnerはこのPCのシミュレータ用で、
// ナビでは動きません。シミュレータで試すカードとして作りますか？"
QString SimulatorCardQuestionText(const ProgramBuild& build);
// What the command-line tool says after making such a card.
QString SimulatorCardMadeText(const ProgramBuild& build);

} // namespace pinwright
