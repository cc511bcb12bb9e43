// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/cards/sd_card_session.h"

#include <functional>

namespace pinwright {

// Builds the read card on the designated drive, asking first and reporting
// in the message dialog. Without a designated drive, designateDrive opens the
// drive dialog first and returns the drive designated then (the SD buttons
// keep their state). Returns the SD card state afterwards.
SdCardState MakeReadSdCard(SdCardSession session, const std::function<QString()>& designateDrive);

} // namespace pinwright
