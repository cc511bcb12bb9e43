// SPDX-License-Identifier: GPL-3.0-or-later
// WAIT: pauses for argument 1 tenths of a second under the hourglass. A value
// that is not a number, or is negative, pauses for none; a missing line does
// nothing at all.
#include "ce/ce.h"
#include "plugins/common/contract.h"
#include "plugins/common/scan_int.h"

#include <algorithm>

using namespace pinwright;

namespace {
constexpr std::int64_t kMsPerTenth = 100;
// Just below the value that means "forever".
constexpr std::int64_t kLongestSleepMs = 0xFFFFFFFE;
} // namespace

QR_PLUGIN_EXPORT const char16_t* GetTagName() {
    return u"WAIT";
}

QR_PLUGIN_EXPORT std::int32_t GetRequireLines() {
    return 1;
}

QR_PLUGIN_EXPORT std::int32_t Execute(plugins::Arguments arguments) {
    const char16_t* duration = plugins::ArgumentAt(arguments, 0);
    if (duration == nullptr) {
        return 0;
    }
    ce::ShowCursor(ce::Cursor::Wait);
    ce::SleepMs(0);
    const std::int64_t tenths = std::max<std::int64_t>(0, plugins::ScanInt(duration).value_or(0));
    ce::SleepMs(static_cast<std::uint32_t>(std::min(tenths * kMsPerTenth, kLongestSleepMs)));
    ce::ShowCursor(ce::Cursor::Arrow);
    ce::SleepMs(0);
    return 0;
}

QR_PLUGIN_EXPORT void Finalize() {}
