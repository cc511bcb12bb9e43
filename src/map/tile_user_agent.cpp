// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/tile_user_agent.h"

#include "base/version.h"

namespace pinwright {

// Builds the identifying text from the version and homepage constants in base/version.h.
QByteArray TileUserAgent() {
    return QByteArray("Pinwright/") + kPinwrightVersion + " (+" + kPinwrightHomepage + ")";
}

} // namespace pinwright
