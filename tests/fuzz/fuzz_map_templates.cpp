// SPDX-License-Identifier: GPL-3.0-or-later
// Map templates (Mapdata03.txt) and the addresses built from them. An entry
// gives back its line when its fields are joined again; every address is
// built without a fault for any point the input names.
#include "base/shift_jis.h"
#include "fuzz/fuzz_support.h"
#include "maplinks/map_templates.h"

#include <cstring>

using namespace pinwright;
using namespace pinwright::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first sixteen bytes, when there are that many, are the point.
    double lat = 35.681236;
    double lon = 139.767125;
    if (size >= 16) {
        std::memcpy(&lat, data, sizeof lat);
        std::memcpy(&lon, data + 8, sizeof lon);
        data += 16;
        size -= 16;
    }
    const QStringList lines = SplitLines(DecodeShiftJis(Bytes(data, size)), LineRule::CrLfOrLf);
    for (const QString& line : lines) {
        if (const std::optional<MapEntry> entry = ParseMapEntry(line)) {
            const QString joined = entry->name + u',' + entry->datum + u',' + entry->field3 + u',' +
                                   entry->field4 + u',' + entry->urlTemplate;
            FUZZ_CHECK(joined == line);
        }
    }
    const std::vector<MapEntry> entries = ParseMapEntries(lines);
    const QStringList names = MapListNames(entries);
    for (int i = -1; i <= names.size(); ++i) {
        const MapEntry* entry = MapEntryAt(entries, i);
        FUZZ_CHECK((entry != nullptr) == (i >= 0 && i < names.size()));
        if (entry) {
            FUZZ_CHECK(entry->name == names[i]);
            MapUrl(lat, lon, *entry);
            FillMapTemplate(entry->urlTemplate, lat, lon);
        }
    }
    return 0;
}
