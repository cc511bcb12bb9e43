// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The words a pasted line holds beside its coordinates, as the point's name
// ("東京タワー 35.658581, 139.745433" → "東京タワー"). Empty when there are
// none, when the line is an address (it holds "/", "=", "?", "&" or "://"),
// or when the words name a map service whose name steers the classic
// reading ("mapion", "mapfan", the goo domain …).
QString WordsBesideCoordinates(const QString& line, const QString& gooMapDomain);

} // namespace pinwright
