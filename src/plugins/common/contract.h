// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contract between Quellrunner and a plug-in library (*.QRX). Every
// plug-in exports exactly four plain C functions by these unadorned names:
//
//   const char16_t* GetTagName()        the command tag, constant while loaded
//   int32_t GetRequireLines()           argument lines that follow, 0 to 8
//   int32_t Execute(args)               carries the command out; 0 done, 1 failed
//   void Finalize()                     called once after every Execute
//
// Strings are NUL-terminated UTF-16. The argument array has 8 entries: the
// first GetRequireLines() hold the argument lines (null where the script
// ended early), the rest are null. The array and its strings belong to the
// runner and are valid only during the call.

#include <cstdint>

namespace pinwright::plugins {

inline constexpr int kArgumentSlots = 8;

using Arguments = const char16_t* const*;
using GetTagNameFunction = const char16_t* (*)();
using GetRequireLinesFunction = std::int32_t (*)();
using ExecuteFunction = std::int32_t (*)(Arguments);
using FinalizeFunction = void (*)();

inline constexpr const char* kGetTagName = "GetTagName";
inline constexpr const char* kGetRequireLines = "GetRequireLines";
inline constexpr const char* kExecute = "Execute";
inline constexpr const char* kFinalize = "Finalize";

// Entry i of the argument array, or null.
inline const char16_t* ArgumentAt(Arguments arguments, int index) {
    return arguments == nullptr ? nullptr : arguments[index];
}

} // namespace pinwright::plugins

// Marks one of the four exports.
#if defined(_WIN32)
#define QR_PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define QR_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif
