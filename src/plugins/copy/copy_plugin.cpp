// SPDX-License-Identifier: GPL-3.0-or-later
// COPY: copies a file over another, all or nothing (swap_copy.h). Argument 1
// is the source, argument 2 the destination (device paths such as
// "\SDMMC\W_RegisteredInfo.bin").
#include "ce/ce.h"
#include "plugins/common/contract.h"
#include "swap_copy.h"

using namespace pinwright;

namespace {

constexpr const char16_t* kCaption = u"Quellrunner:Copy";
constexpr std::uint32_t kErrorStyle = ce::kMbOk | ce::kMbIconStop | ce::kMbTopmost;
constexpr std::uint32_t kNoticeStyle = ce::kMbOk | ce::kMbIconInformation | ce::kMbTopmost;

} // namespace

QR_PLUGIN_EXPORT const char16_t* GetTagName() {
    return u"COPY";
}

QR_PLUGIN_EXPORT std::int32_t GetRequireLines() {
    return 2;
}

QR_PLUGIN_EXPORT std::int32_t Execute(plugins::Arguments arguments) {
    const char16_t* source = plugins::ArgumentAt(arguments, 0);
    const char16_t* destination = plugins::ArgumentAt(arguments, 1);
    // What a copy cut short by the power left on the destination is put right
    // first, whatever this copy then does: the device gets its file back.
    if (destination != nullptr && plugins::copy::RecoverInterruptedCopy(destination) ==
                                      plugins::copy::Recovery::OldRestored) {
        ce::ShowMessageBox(u"前回中断されたコピーを元に戻しました", kCaption, kNoticeStyle);
    }
    // The source must exist and nobody else may hold it open. A script that
    // ended before the source line has no source either.
    if (source == nullptr || !ce::OpenExistingUnshared(source)) {
        ce::ShowMessageBox(u"コピー元ファイルが存在しません。", kCaption, kErrorStyle);
        return 1;
    }
    ce::ShowCursor(ce::Cursor::Wait);
    ce::SleepMs(0);
    // Without a destination line there is nothing to copy to.
    const bool copied = destination == nullptr || plugins::copy::SwapCopy(source, destination);
    if (!copied) {
        ce::ShowMessageBox(u"コピーできませんでした", kCaption, kErrorStyle);
    }
    ce::ShowCursor(ce::Cursor::Arrow);
    ce::SleepMs(0);
    return copied ? 0 : 1;
}

QR_PLUGIN_EXPORT void Finalize() {}
