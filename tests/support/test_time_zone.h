// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sets the local time zone of the test program by the TZ variable. POSIX
// systems read a zone's name ("Asia/Tokyo"); the Windows C runtime, which
// Qt's local time uses there, reads only "name, offset[, summer name]" and
// applies the United States' summer-time rules to any summer name, so only
// zones without summer time are set there, by their offset.

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace pinwright::testing {

// False when this system's C runtime cannot follow the zone.
inline bool UseTimeZone(const char* zoneName) {
#ifdef _WIN32
    static const struct {
        const char* name;
        const char* windowsForm;
    } kWithoutSummerTime[] = {{"Asia/Tokyo", "JST-9"}, {"UTC", "UTC0"}};
    for (const auto& zone : kWithoutSummerTime) {
        if (std::strcmp(zone.name, zoneName) == 0) {
            qputenv("TZ", zone.windowsForm);
            _tzset();
            return true;
        }
    }
    return false;
#else
    qputenv("TZ", zoneName);
    tzset();
    return true;
#endif
}

} // namespace pinwright::testing
