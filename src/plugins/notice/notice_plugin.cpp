// SPDX-License-Identifier: GPL-3.0-or-later
// NOTICE: shows a message and waits until the user closes it. Argument 1 is
// the caption, argument 2 the text; a missing line counts as empty.
#include "ce/ce.h"
#include "plugins/common/contract.h"

using namespace pinwright;

QR_PLUGIN_EXPORT const char16_t* GetTagName() {
    return u"NOTICE";
}

QR_PLUGIN_EXPORT std::int32_t GetRequireLines() {
    return 2;
}

QR_PLUGIN_EXPORT std::int32_t Execute(plugins::Arguments arguments) {
    const char16_t* caption = plugins::ArgumentAt(arguments, 0);
    const char16_t* text = plugins::ArgumentAt(arguments, 1);
    ce::ShowMessageBox(text != nullptr ? text : u"", caption != nullptr ? caption : u"",
                       ce::kMbOk | ce::kMbTopmost);
    return 0;
}

QR_PLUGIN_EXPORT void Finalize() {}
