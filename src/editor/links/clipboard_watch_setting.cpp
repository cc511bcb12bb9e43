// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/links/clipboard_watch_setting.h"

#include <QSettings>

namespace pinwright {

namespace {

const QString kWatchKey = QStringLiteral("clipboard/watch");

} // namespace

bool ReadClipboardWatchSetting(const QString& windowIniPath) {
    const QSettings settings(windowIniPath, QSettings::IniFormat);
    return settings.value(kWatchKey, false).toBool();
}

bool WriteClipboardWatchSetting(const QString& windowIniPath, bool watching) {
    QSettings settings(windowIniPath, QSettings::IniFormat);
    settings.setValue(kWatchKey, watching);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace pinwright
