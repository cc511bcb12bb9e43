// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/links/clipboard_copy_reading.h"

#include "editor/links/pasted_lines.h"
#include "maplinks/exact_coordinate_text.h"
#include "maplinks/pasted_point_texts.h"
#include "maplinks/recogniser_list.h"

#include <vector>

namespace pinwright {

ClipboardCopyReading ReadClipboardCopy(const QString& text, const QString& gooMapDomain) {
    std::vector<PointReading> pointReadings;
    std::vector<GeoPoint> points;
    QString refusal;
    for (const QString& line : PastedLines(text)) {
        const PointReading reading = ReadPointFromText(line, gooMapDomain);
        if (IsClassicShape(reading.shape))
            continue;
        // Copied prose that holds two numbers beside its words is no point
        // of the user's unless it lies where the device can show it.
        if (reading.kind == RecognitionKind::Point && !reading.placeName.isEmpty() &&
            reading.shape == QLatin1String(kExactPairShape) && reading.outsideJapan())
            continue;
        switch (reading.kind) {
        case RecognitionKind::Point:
            if (const std::optional<GeoPoint> point = reading.point()) {
                points.push_back(*point);
                pointReadings.push_back(reading);
            }
            break;
        case RecognitionKind::SeveralPoints:
            points.insert(points.end(), reading.points.begin(), reading.points.end());
            break;
        case RecognitionKind::ShortLink:
            refusal = NoPointAddedText(reading);
            break;
        case RecognitionKind::NoPoint:
            // A site's address that names no point says so; text that no
            // recogniser took stays unmentioned.
            if (!reading.description.isEmpty())
                refusal = NoPointAddedText(reading);
            break;
        }
    }
    ClipboardCopyReading result;
    if (points.size() == 1 && pointReadings.size() == 1) {
        result.outcome = ClipboardCopyReading::Outcome::Point;
        result.reading = pointReadings.front();
    } else if (points.size() > 1) {
        result.outcome = ClipboardCopyReading::Outcome::Refused;
        result.refusal = SeveralPointsText(points);
    } else if (!refusal.isEmpty()) {
        result.outcome = ClipboardCopyReading::Outcome::Refused;
        result.refusal = refusal;
    }
    return result;
}

} // namespace pinwright
