// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/pasted_point_texts.h"

#include "base/number_format.h"
#include "maplinks/short_links.h"

#include <QStringList>

namespace pinwright {

// Builds the Japanese messages that tell the user what became of pasted text. Points are written
// through this one pair format, so the several-points and outside-Japan messages show them alike.
// The message for a line that added nothing is chosen by the reading's kind first, then by its
// description, with a general text as the last resort.
QString PointPairText(const GeoPoint& point) {
    return FormatFixed(point.lat, 6) + u',' + FormatFixed(point.lon, 6);
}

QString SeveralPointsText(const std::vector<GeoPoint>& points) {
    QStringList pairs;
    for (const GeoPoint& point : points)
        pairs << PointPairText(point);
    return QStringLiteral("複数の地点 (%1 地点) が含まれているため追加しませんでした: %2")
        .arg(points.size())
        .arg(pairs.join(QStringLiteral(" / ")));
}

QString OutsideJapanText(const GeoPoint& point) {
    return QStringLiteral("日本の範囲 (北緯20〜46度、東経122〜154度) の外の地点です。"
                          "機器では表示できません: %1")
        .arg(PointPairText(point));
}

QString NoPointAddedText(const PointReading& reading) {
    switch (reading.kind) {
    case RecognitionKind::SeveralPoints:
        return SeveralPointsText(reading.points);
    case RecognitionKind::ShortLink:
        return ShortLinkNotFollowedText();
    // Point can arrive here without a point: a coordinate of exactly 0 counts as not found, so the
    // reading keeps its kind and description but found() is false.
    case RecognitionKind::NoPoint:
    case RecognitionKind::Point:
        break;
    }
    // A text taken by a shape that names no point says why; a geo: address
    // refused is told in one line.
    if (!reading.found() && !reading.description.isEmpty())
        return QString(reading.description).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // Reached when the reading has no description, or when it does hold a point.
    return NoPointFoundText();
}

// The count of lines without a point is shown only when it is not zero.
QString PastedLinesSummaryText(int pointsAdded, int linesWithoutPoint) {
    if (linesWithoutPoint == 0)
        return QStringLiteral("%1 地点を追加しました").arg(pointsAdded);
    return QStringLiteral("%1 地点を追加しました (地点のない行: %2 行)")
        .arg(pointsAdded)
        .arg(linesWithoutPoint);
}

} // namespace pinwright
