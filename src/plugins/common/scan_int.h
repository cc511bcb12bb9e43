// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a decimal integer from a wide string as the "%d" conversion of
// swscanf does: blanks skipped, an optional sign, at least one digit. Values
// beyond the 32-bit range saturate.

#include <cstdint>
#include <limits>
#include <optional>

namespace pinwright::plugins {

inline bool IsScanBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// Reads one integer at text and moves text past it; nothing (and text
// unchanged) when no integer stands there.
inline std::optional<std::int32_t> ScanInt(const char16_t*& text) {
    const char16_t* p = text;
    while (IsScanBlank(*p)) {
        ++p;
    }
    bool negative = false;
    if (*p == u'+' || *p == u'-') {
        negative = *p == u'-';
        ++p;
    }
    if (*p < u'0' || *p > u'9') {
        return std::nullopt;
    }
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    while (*p >= u'0' && *p <= u'9') {
        value = value * 10 + (*p - u'0');
        if (value > kLimit) {
            value = kLimit;
        }
        ++p;
    }
    text = p;
    if (negative) {
        return static_cast<std::int32_t>(-value);
    }
    return static_cast<std::int32_t>(value > std::numeric_limits<std::int32_t>::max()
                                         ? std::numeric_limits<std::int32_t>::max()
                                         : value);
}

} // namespace pinwright::plugins
