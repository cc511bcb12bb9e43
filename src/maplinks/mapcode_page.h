// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace pinwright {

// Cuts the mapcode out of the map service's send-to-mobile page: the value of
// the form field named "find". The search for `value=` starts 60 characters
// before the field's name, so the code is taken from whichever field's value
// comes first from there. std::nullopt when the page has no such field, when
// the name stands within the page's first 60 characters, or when the value
// has no closing quote.
std::optional<QString> CutMapcodeFromPage(const QString& page);

} // namespace pinwright
