// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/poi_export.h"

#include "base/file_exists.h"
#include "base/numeric_value.h"
#include "base/shift_jis.h"
#include "coords/datum.h"
#include "coords/dms_text.h"
#include "formats/format_texts.h"

#include <QDir>
#include <QFileInfo>

namespace pinwright {

Result<PoiTemplate> LoadPoiTemplate(const QString& programFolder) {
    return LoadPoiTemplateFile(QDir(programFolder).filePath(kPoiTemplateFileName));
}

Result<PoiTemplate> LoadPoiTemplateFile(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    if (!FileExists(path))
        return Result<PoiTemplate>::failure(fileName + QStringLiteral("がありません。"));
    const Result<QStringList> read = ReadShiftJisLines(path, LineRule::CrLfOrLf);
    if (!read)
        return Result<PoiTemplate>::failure(read.errorText());
    std::optional<PoiTemplate> sections = ParsePoiTemplate(read.value());
    if (!sections)
        return Result<PoiTemplate>::failure(
            fileName + QStringLiteral("の形式が正しくありません。\r\n") + kPoiTemplateLayoutHint);
    return std::move(*sections);
}

PoiDegrees PoiDegreesOfRow(const QString& latitude, const QString& longitude) {
    PoiDegrees degrees{NumericValue(latitude), NumericValue(longitude)};
    TransformDatum(degrees.latitude, degrees.longitude, DatumId::Tokyo, DatumDirection::FromWgs84);
    return degrees;
}

PoiCoordinateTexts PoiCoordinatesOfRow(const QString& latitude, const QString& longitude) {
    const PoiDegrees degrees = PoiDegreesOfRow(latitude, longitude);
    static const QString separator = QStringLiteral(",");
    return {DegToDmsText(degrees.latitude, separator), DegToDmsText(degrees.longitude, separator)};
}

QString PoiRecordOfRow(const PoiTemplate& sections, const QString& name, const QString& latitude,
                       const QString& longitude) {
    const PoiCoordinateTexts texts = PoiCoordinatesOfRow(latitude, longitude);
    return FillPoiRecord(sections.record, name, texts.latitude, texts.longitude);
}

QStringList PoiFilePieces(const PoiTemplate& sections, const PointList& points) {
    QStringList pieces;
    pieces.reserve(static_cast<qsizetype>(points.size()) + 2);
    pieces << sections.header;
    for (const Point& point : points)
        pieces << PoiRecordOfRow(sections, point.name, point.latitude, point.longitude);
    pieces << sections.footer;
    return pieces;
}

} // namespace pinwright
