// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated device's trace: when QR_TRACE names a file, every visible
// effect appends one UTF-8 line to it, fields separated by TAB.

#include "ce/ce.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace pinwright::ce::host {

bool TraceEnabled();
void Trace(std::initializer_list<std::string> fields);

// "0x" and upper-case hexadecimal digits.
std::string Hex(std::uint32_t value);

} // namespace pinwright::ce::host
