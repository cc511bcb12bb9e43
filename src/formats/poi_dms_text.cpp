#include "formats/poi_dms_text.h"

#include "base/number_format.h"

#include <cmath>

namespace pinwright {

int PoiDmsInto(char16_t* out, double degrees) {
    if (!std::isfinite(degrees))
        return 0;
    // The parts as DegToDmsText makes them, step for step.
    const double magnitude = std::fabs(degrees);
    double d = std::floor(magnitude);
    double m = std::floor((magnitude - d) * 60);
    double s = (magnitude - d - m / 60) * 3600;
    s = std::floor(s * 10 + 0.5) / 10;
    if (s >= 60) {
        s = 0;
        m += 1;
    }
    if (m >= 60) {
        m -= 60;
        d += 1;
    }
    const bool negative = degrees < 0 && (d > 0 || m > 0 || s > 0);
    char text[kPoiDmsCapacity];
    qsizetype length = 0;
    if (negative)
        text[length++] = '-';
    const struct {
        double value;
        int decimals;
    } parts[] = {{d, 0}, {m, 0}, {s, 1}};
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
