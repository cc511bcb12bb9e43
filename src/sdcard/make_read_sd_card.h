#pragma once

#include "sdcard/sd_card_session.h"

#include <functional>

namespace pinwright {

// Builds the read card on the designated drive, asking first and reporting
// in the message dialog. Without a designated drive, designateDrive opens the
// drive dialog first (the SD buttons keep their state).
void MakeReadSdCard(SdCardSession& session, const std::function<void()>& designateDrive);

} // namespace pinwright
