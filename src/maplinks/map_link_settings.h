// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The file of the map-link settings in the program folder.
inline constexpr char16_t kMapLinkSettingsFileName[] = u"maplinks.ini";

// Settings of the map links that the user may change in maplinks.ini.
struct MapLinkSettings {
    // The goo map service's domain: pasted text holding it is read as Tokyo
    // datum. Empty: no text is taken for goo's.
    QString gooMapDomain = QStringLiteral("map.goo.ne.jp");
    // Host (optionally ":port") of the send-to-mobile page that gives mapcodes.
    QString mapcodeHost = QStringLiteral("www.mapion.co.jp");
    // Time-outs of one mapcode look-up.
    int connectTimeoutSeconds = 10;
    int totalTimeoutSeconds = 30;

    bool operator==(const MapLinkSettings&) const = default;
};

// Reads the settings from maplinks.ini in the folder. Keys that are missing
// or unreadable keep their defaults. When the file does not exist it is
// created with the defaults, so that the user finds every key to change.
MapLinkSettings LoadMapLinkSettings(const QString& folder);

// The text of maplinks.ini for the settings, lines without their ends.
QStringList MapLinkSettingsLines(const MapLinkSettings& settings);

} // namespace pinwright
