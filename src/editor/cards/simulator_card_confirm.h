// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/cards/sd_card_session.h"

#include <QString>

namespace pinwright {

// Before a card of the program set `setName` is written: when its runner is
// known not to start on the navigation device, asks the question, once per
// run of the editor (the session state's simulatorCardAccepted keeps the
// "OK"). True when the card may be written: the runner is for the device,
// its build cannot be told, the user answered "OK" now or earlier.
bool ConfirmSimulatorCard(SdCardSession& session, const QString& setName);

} // namespace pinwright
