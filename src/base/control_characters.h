// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The text with each control character (U+0000 to U+001F and U+007F) made a
// blank. Names go into files whose readers give these bytes meanings of
// their own (line ends, end of file, other characters), so none is written.
QString WithControlCharactersBlank(const QString& text);

} // namespace pinwright
