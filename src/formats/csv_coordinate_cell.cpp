// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csv_coordinate_cell.h"

#include "formats/coordinate_text.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

// Degrees, then minutes and seconds, parted by blanks or marks; a
// hemisphere letter before or after.
std::optional<double> unmarkedDegrees(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^([NSEWnsew])?\\s*([-+]?)(\\d+)\\s*[°º]?\\s+(\\d+(?:\\.\\d+)?)\\s*['′’]?"
                       "(?:\\s*(\\d+(?:\\.\\d+)?)\\s*(?:\"|″|”|''|′′)?)?\\s*([NSEWnsew])?$"));
    static const QRegularExpression glued(
        QStringLiteral("^([NSEWnsew])?\\s*([-+]?)(\\d+)\\s*[°º]?\\s*(\\d+(?:\\.\\d+)?)\\s*['′’]"
                       "(?:\\s*(\\d+(?:\\.\\d+)?)\\s*(?:\"|″|”|''|′′)?)?\\s*([NSEWnsew])?$"));
    QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        match = glued.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString before = match.captured(1).toUpper();
    const QString after = match.captured(6).toUpper();
    if (!before.isEmpty() && !after.isEmpty())
        return std::nullopt;
    const bool hasSeconds = match.capturedLength(5) > 0;
    // Minutes with decimals take no seconds after them.
    if (hasSeconds && match.captured(4).contains(u'.'))
        return std::nullopt;
    const double minutes = match.captured(4).toDouble();
    const double seconds = match.captured(5).toDouble();
    if (minutes >= 60 || seconds >= 60)
        return std::nullopt;
    const QString hemisphere = before + after;
    const bool southOrWest = hemisphere == u"S" || hemisphere == u"W";
    const bool minus = match.captured(2) == u"-";
    if (minus && southOrWest)
        return std::nullopt;
    const double value = match.captured(3).toDouble() + minutes / 60 + seconds / 3600;
    return minus || southOrWest ? -value : value;
}

} // namespace

std::optional<double> ReadCsvCoordinateCell(const QString& cell, QChar delimiter) {
    QString text = cell.normalized(QString::NormalizationForm_KC).trimmed();
    if (delimiter != u',' && text.count(u',') == 1 && !text.contains(u'.'))
        text.replace(u',', u'.');
    if (const std::optional<double> value = ReadCoordinateText(text))
        return value;
    return unmarkedDegrees(text);
}

} // namespace pinwright
