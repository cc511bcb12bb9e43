// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/registered_info_rows.h"

#include "base/control_characters.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "coords/datum.h"

#include <cmath>

namespace pinwright {

namespace {

// Converts between device records and the text fields of a page, moving coordinates between WGS84
// and the Tokyo datum on the way. RegisteredRecordFromRow makes a record from texts, and
// BuildRegisteredInfoImage joins such records into a file image; PageLineOfRecord goes the other
// way, with the name from PageNameOfDeviceName.
const QString kHome = QStringLiteral("自宅");
const QString kOffice = QStringLiteral("会社");
const QString kPcSuffix = QStringLiteral("(PC)");

std::uint8_t symbolByteOf(const QString& text) {
    const double value = std::trunc(NumericValue(text));
    // Written as a negation so that NaN also gives 0; converting it or a value out of range to a
    // byte would be undefined. "12.9" gives 12, "256" gives 0.
    if (!(value >= 0.0 && value <= 255.0))
        return 0;
    return static_cast<std::uint8_t>(value);
}

} // namespace

bool IsReservedDeviceName(const QString& name) {
    return name == kHome || name == kOffice;
}

RegisteredRecord RegisteredRecordFromRow(const QString& name, const QString& latitude,
                                         const QString& longitude, const QString& symbol) {
    RegisteredRecord record;
    record.symbol = symbolByteOf(symbol);
    const QString written = WithControlCharactersBlank(name);
    // Compared after the control characters are blanked, so the test sees the name that is stored.
    // "自宅" becomes "自宅(PC)", which IsReservedDeviceName no longer matches when the file is read
    // back.
    record.name = IsReservedDeviceName(written) ? written + kPcSuffix : written;
    record.latitude = NumericValue(latitude);
    record.longitude = NumericValue(longitude);
    // Shifts both values in place, so both must be set before the call.
    TransformDatum(record.latitude, record.longitude, DatumId::Tokyo, DatumDirection::FromWgs84);
    return record;
}

QByteArray BuildRegisteredInfoImage(const PointList& points) {
    QByteArray image;
    image.reserve(static_cast<qsizetype>(points.size()) * kRegisteredInfoRecordSize +
                  2 * kRegisteredInfoMarkerSize);
    image.append(kRegisteredInfoMarker, kRegisteredInfoMarkerSize);
    for (const Point& point : points)
        AppendRegisteredRecord(image, RegisteredRecordFromRow(point.name, point.latitude,
                                                              point.longitude, point.symbol));
    image.append(kRegisteredInfoMarker, kRegisteredInfoMarkerSize);
    return image;
}

QString PageNameOfDeviceName(const QString& deviceName) {
    QString name = WithControlCharactersBlank(deviceName);
    // A comma separates the fields of a page line; the full-width one keeps the name a single
    // field.
    name.replace(QLatin1Char(','), QChar(0xFF0C));
    return name;
}

QString PageLineOfRecord(const RegisteredRecord& record, const QString& readAtText) {
    double latitude = record.latitude;
    double longitude = record.longitude;
    TransformDatum(latitude, longitude, DatumId::Tokyo, DatumDirection::ToWgs84);
    QString line = PageNameOfDeviceName(record.name);
    line.reserve(line.size() + 64 + readAtText.size());
    line += u',';
    line += FormatFixed(latitude, 6);
    line += u',';
    line += FormatFixed(longitude, 6);
    line += u',';
    line += QString::number(kNewPointScale);
    line += u',';
    // Goes in unaltered: a comma in this text would shift the fields after it.
    line += readAtText;
    line += u',';
    line += QString::number(record.symbol);
    // The seventh and last field is the same for every record.
    line += u",0";
    return line;
}

} // namespace pinwright
