// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"
#include "maplinks/point_from_text.h"

#include <QString>
#include <vector>

namespace pinwright {

// What the user is told about pasted text, beside NoPointFoundText() and
// ShortLinkNotFollowedText().

// A line holds several points and none was added; the points are listed as
// "lat,lon" with six decimals, joined by " / ".
QString SeveralPointsText(const std::vector<GeoPoint>& points);

// A point was taken that lies outside the extent of Japan.
QString OutsideJapanText(const GeoPoint& point);

// Several lines were pasted: how many points were added and how many lines
// held none.
QString PastedLinesSummaryText(int pointsAdded, int linesWithoutPoint);

// What the status line says when a pasted line added no point: the points
// of a line with several, that a short link must be opened first, what the
// line was recognised as when it names no point ("Google マップの経路: 目的地に
// 緯度経度がありません"), or NoPointFoundText().
QString NoPointAddedText(const PointReading& reading);

// "35.681236,139.767125": a point as the grid and the command line write it.
QString PointPairText(const GeoPoint& point);

} // namespace pinwright
