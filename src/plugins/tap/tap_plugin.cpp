// SPDX-License-Identifier: GPL-3.0-or-later
// TAP: taps the touch screen. Argument 1 is the point "x,y" in pixels of the
// 320 x 240 screen; the factors 204 and 273 map it onto the normalised range
// 0 to 65535 of absolute mouse input. An argument that is missing or does not
// hold two integers taps nothing.
#include "ce/ce.h"
#include "plugins/common/contract.h"
#include "plugins/common/scan_int.h"

using namespace pinwright;

namespace {

constexpr std::int64_t kFactorX = 204;
constexpr std::int64_t kFactorY = 273;

// The 32-bit value that the device's mouse input receives.
std::int32_t Wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

QR_PLUGIN_EXPORT const char16_t* GetTagName() {
    return u"TAP";
}

QR_PLUGIN_EXPORT std::int32_t GetRequireLines() {
    return 1;
}

QR_PLUGIN_EXPORT std::int32_t Execute(plugins::Arguments arguments) {
    const char16_t* point = plugins::ArgumentAt(arguments, 0);
    if (point == nullptr) {
        return 0;
    }
    const auto x = plugins::ScanInt(point);
    if (!x || *point != u',') {
        return 0;
    }
    ++point;
    const auto y = plugins::ScanInt(point);
    if (!y) {
        return 0;
    }
    ce::SendMouseEvent(ce::kMouseMove | ce::kMouseAbsolute, Wrap32(*x * kFactorX),
                       Wrap32(*y * kFactorY));
    ce::SendMouseEvent(ce::kMouseLeftDown, 0, 0);
    ce::SendMouseEvent(ce::kMouseLeftUp, 0, 0);
    ce::SleepMs(100);
    return 0;
}

QR_PLUGIN_EXPORT void Finalize() {}
