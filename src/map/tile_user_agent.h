// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace pinwright {

// The User-Agent of every tile request, as tile servers ask programs to
// name themselves: "Pinwright/<version> (+<project address>)".
QByteArray TileUserAgent();

} // namespace pinwright
