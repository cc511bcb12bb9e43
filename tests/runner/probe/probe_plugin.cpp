// SPDX-License-Identifier: GPL-3.0-or-later
// A plug-in for tests: it records its calls in the simulated device's trace
// as "Probe <own file name> Execute <argument 0> ... <argument 7>" (null
// arguments as "(null)") and "Probe <own file name> Finalize". Its tag is
// PROBE_TAG, or else its own file name without ".QRX", so that one build can
// be copied under several names; it states PROBE_LINES argument lines.
#include "ce/host/trace.h"
#include "ce/host/utf.h"
#include "plugins/common/contract.h"

#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace {

std::string OwnFileName() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&OwnFileName), &info) == 0 || info.dli_fname == nullptr) {
        return "?";
    }
    return std::filesystem::path(info.dli_fname).filename().string();
}

const std::u16string& Tag() {
#ifdef PROBE_TAG
    static const std::u16string tag = PROBE_TAG;
#else
    static const std::u16string tag =
        pinwright::ce::host::FromUtf8(std::filesystem::path(OwnFileName()).stem().string());
#endif
    return tag;
}

} // namespace

QR_PLUGIN_EXPORT const char16_t* GetTagName() {
    return Tag().c_str();
}

QR_PLUGIN_EXPORT std::int32_t GetRequireLines() {
    return PROBE_LINES;
}

QR_PLUGIN_EXPORT std::int32_t Execute(pinwright::plugins::Arguments arguments) {
    using pinwright::ce::host::ToUtf8;
    using pinwright::ce::host::Trace;
    std::string fields[pinwright::plugins::kArgumentSlots];
    for (int i = 0; i < pinwright::plugins::kArgumentSlots; ++i) {
        const char16_t* argument = arguments[i];
        fields[i] = argument == nullptr ? "(null)" : ToUtf8(argument);
    }
    Trace({"Probe", OwnFileName(), "Execute", fields[0], fields[1], fields[2], fields[3], fields[4],
           fields[5], fields[6], fields[7]});
    return 0;
}

#ifndef PROBE_WITHOUT_FINALIZE
QR_PLUGIN_EXPORT void Finalize() {
    pinwright::ce::host::Trace({"Probe", OwnFileName(), "Finalize"});
}
#endif
