// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-16 and UTF-8 for the host backend, which keeps host paths and the trace
// in UTF-8.

#include "ce/ce.h"

#include <string>

namespace pinwright::ce::host {

// Unpaired surrogates become U+FFFD.
std::string ToUtf8(const String& text);
// Invalid sequences become U+FFFD.
String FromUtf8(const std::string& text);

} // namespace pinwright::ce::host
