// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/poi_dms_text.h"

#include "base/number_format.h"
#include "coords/dms_text.h"

#include <cmath>

namespace pinwright {

int PoiDmsInto(char16_t* out, double degrees) {
    if (!std::isfinite(degrees))
        return 0;
    // The parts DegToDmsText writes.
    const DmsParts dms = DegreeParts(degrees);
    char text[kPoiDmsCapacity];
    qsizetype length = 0;
    if (dms.negative)
        text[length++] = '-';
    const struct {
        double value;
        int decimals;
    } parts[] = {{dms.degrees, 0}, {dms.minutes, 0}, {dms.seconds, 1}};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            text[length++] = ',';
        const qsizetype room = kPoiDmsCapacity - length - 1;
        const qsizetype written =
            FormatFixedInto(text + length, room, parts[i].value, parts[i].decimals);
        if (written < 0)
            return -1;
        length += written;
    }
    for (qsizetype i = 0; i < length; ++i)
        out[i] = static_cast<char16_t>(text[i]);
    return static_cast<int>(length);
}

} // namespace pinwright
