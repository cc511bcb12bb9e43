// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>

namespace pinwright {

// Tiles are kept at least this long before they are asked for again.
inline constexpr qint64 kMinimumTileLifeSeconds = 7 * 24 * 3600;

// Until when a tile received at `received` may be used without asking the
// server again: what Cache-Control max-age (before Expires) says, but never
// sooner than kMinimumTileLifeSeconds after `received`.
QDateTime TileExpiry(const QDateTime& received, const QByteArray& cacheControl,
                     const QByteArray& expires);

} // namespace pinwright
