// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The texts of the status line (StatusText) that tell what the last
// command did.

// A point read from pasted text and added: `source` is what was read
// ("Googleマップのアドレス"), `name` the new point's name when it came from
// the address (empty when the point got its row number).
QString PointAddedText(const QString& source, double lat, double lon, const QString& name);

// An export of `count` points written to `path`.
QString PointsExportedText(const QString& path, int count);

// A map address that no browser opened and that went to the clipboard.
QString MapAddressCopiedText();

// The notice when no browser opened the map `address`: with `copied`, that
// the address is on the clipboard; otherwise the address itself.
QString MapNotOpenedNotice(const QString& address, bool copied);

} // namespace pinwright
