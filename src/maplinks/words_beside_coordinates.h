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

// Whether the text is, or holds, an address ("/", "=", "?", "&", "://",
// "www.") or the name of a map service whose coordinates the classic reading
// brings from that service's datum: words such as these say how the numbers
// beside them are to be read, so they are no name.
bool NamesAddressOrMapService(const QString& text, const QString& gooMapDomain);

// Words as a point's name: blanks, separators, brackets and quotes at either
// end trimmed, runs of blanks made one. Empty unless a letter remains.
QString NameFromWords(const QString& words);

} // namespace pinwright
