// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pinwright {

// The ranges in which a number found in pasted text is taken for a
// coordinate of Japan and its surroundings. Every bound is exclusive.
inline bool IsLatitudeDegrees(double x) {
    return x > 25 && x < 48;
}
inline bool IsLongitudeDegrees(double x) {
    return x > 125 && x < 150;
}
// The same ranges in milliseconds of arc.
inline bool IsLatitudeMsec(double x) {
    return x > 90'000'000 && x < 172'800'000;
}
inline bool IsLongitudeMsec(double x) {
    return x > 450'000'000 && x < 540'000'000;
}

} // namespace pinwright
