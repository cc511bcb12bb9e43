// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// Whether the clipboard is watched, kept in window.ini beside the window's
// place (never in pinwright.ini). Off when the file or the key is missing.
bool ReadClipboardWatchSetting(const QString& windowIniPath);
// Writes that key only. False when the file cannot be written.
bool WriteClipboardWatchSetting(const QString& windowIniPath, bool watching);

} // namespace pinwright
