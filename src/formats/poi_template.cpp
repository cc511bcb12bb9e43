// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/poi_template.h"

namespace pinwright {

namespace {
const QString kSeparatorLine = QStringLiteral("#");
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

std::optional<PoiTemplate> ParsePoiTemplate(const QStringList& lines) {
    QStringList sections[3];
    int separators = 0;
    for (const QString& line : lines) {
        if (line == kSeparatorLine) {
            // Stopping at the third separator also keeps the index in range: sections has three
            // entries, so only 0 to 2 may be used below.
            if (++separators == 3)
                break;
            continue;
        }
        sections[separators] << line;
    }
    if (separators < 2)
        return std::nullopt;
    PoiTemplate result{sections[0].join(kCrLf), sections[1].join(kCrLf), sections[2].join(kCrLf)};
    // A section made of one blank line joins to an empty string, so it is refused like a missing
    // one.
    if (result.header.isEmpty() || result.record.isEmpty() || result.footer.isEmpty())
        return std::nullopt;
    return result;
}

QString FillPoiRecord(const QString& record, const QString& name, const QString& latitudeText,
                      const QString& longitudeText) {
    QString filled = record;
    // Placeholders sharing a "#" depend on this order: "#NAME#LAT#" with the name "A" becomes
    // "ALAT#", where "#LAT#" is no longer found.
    filled.replace(QStringLiteral("#NAME#"), name, Qt::CaseSensitive);
    filled.replace(QStringLiteral("#LAT#"), latitudeText, Qt::CaseSensitive);
    filled.replace(QStringLiteral("#LON#"), longitudeText, Qt::CaseSensitive);
    return filled;
}

} // namespace pinwright
