// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/cards/sd_card_session.h"

#include <QByteArray>
#include <functional>

namespace pinwright {

// Builds the write card on the designated drive for the page with this tab
// caption, asking first and reporting every outcome in the message dialog.
// pageImage gives the page's RegisteredInfo.bin file image. Returns the SD
// card state afterwards.
SdCardState MakeWriteSdCard(SdCardSession session, const QString& tabCaption,
                            const std::function<QByteArray()>& pageImage);

// Asks and copies the "writesd" program set to the card; true when copied.
bool CopyWriteSdFiles(SdCardSession& session);

} // namespace pinwright
