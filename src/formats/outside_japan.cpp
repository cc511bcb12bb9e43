// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/outside_japan.h"

#include "coords/japan_extent.h"
#include "formats/interop_points.h"

namespace pinwright {

void OutsideJapanCount::take(const Point& point) {
    if (IsInJapanExtent(LatitudeOf(point), LongitudeOf(point)))
        return;
    if (count_++ == 0)
        first_ = point;
}

QString OutsideJapanCount::warning(const QString& fileName) const {
    if (count_ == 0)
        return {};
    return FileLineText(fileName, 0,
                        QStringLiteral("日本の範囲 (北緯20〜46度、東経122〜154度) の外の地点が "
                                       "%1 件あります。機器では表示できません (最初の地点: %2 "
                                       "%3,%4)")
                            .arg(count_)
                            .arg(first_.name, first_.latitude, first_.longitude));
}

} // namespace pinwright
