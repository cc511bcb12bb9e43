// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/map_query_form.h"

#include "coords/dms_text.h"
#include "maplinks/coordinate_ranges.h"

namespace pinwright {

namespace {

// The run of digits and dots that follows the first `letter` at or after
// `from`; when the letter does not occur there, the run at the start of the
// text.
QString numberAfter(const QString& text, QChar letter, qsizetype from) {
    const qsizetype at = text.indexOf(letter, from);
    const qsizetype start = at < 0 ? 0 : at + 1;
    qsizetype end = start;
    while (end < text.size() &&
           ((text.at(end) >= u'0' && text.at(end) <= u'9') || text.at(end) == u'.'))
        ++end;
    return text.mid(start, end - start);
}

} // namespace

bool ReadMapQueryForm(const QString& text, double& lat, double& lon) {
    const qsizetype form = text.indexOf(QStringLiteral("?MAP="));
    if (form < 0)
        return false;
    // Like every other reading, only values in the ranges of Japan count.
    const double east = ParseDegreeText(numberAfter(text, u'E', form));
    const double north = ParseDegreeText(numberAfter(text, u'N', form));
    lon = IsLongitudeDegrees(east) ? east : 0;
    lat = IsLatitudeDegrees(north) ? north : 0;
    return true;
}

} // namespace pinwright
