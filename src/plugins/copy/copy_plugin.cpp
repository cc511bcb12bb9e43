// COPY: copies a file over another. Argument 1 is the source, argument 2 the
// destination (device paths such as "\SDMMC\W_RegisteredInfo.bin").
#include "ce/ce.h"
#include "plugins/common/contract.h"

using namespace pinwright;

QR_PLUGIN_EXPORT const char16_t* GetTagName() {
    return u"COPY";
}

QR_PLUGIN_EXPORT std::int32_t GetRequireLines() {
    return 2;
}

QR_PLUGIN_EXPORT std::int32_t Execute(plugins::Arguments arguments) {
    const char16_t* source = plugins::ArgumentAt(arguments, 0);
    const char16_t* destination = plugins::ArgumentAt(arguments, 1);
    // The source must exist and nobody else may hold it open. A script that
    // ended before the source line has no source either.
    if (source == nullptr || !ce::OpenExistingUnshared(source)) {
        ce::ShowMessageBox(u"コピー元ファイルが存在しません。", u"Quellrunner:Copy",
                           ce::kMbOk | ce::kMbIconStop | ce::kMbTopmost);
        return 1;
    }
    ce::ShowCursor(ce::Cursor::Wait);
    ce::SleepMs(0);
    // A copy that fails from here on is not reported; without a destination
    // line there is nothing to copy to.
    if (destination != nullptr) {
        ce::CopyFileReplacing(source, destination);
    }
    ce::ShowCursor(ce::Cursor::Arrow);
    ce::SleepMs(0);
    return 0;
}

QR_PLUGIN_EXPORT void Finalize() {}
