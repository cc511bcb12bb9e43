// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/classic_reading.h"
#include "maplinks/recogniser_list.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/words_beside_coordinates.h"

namespace pinwright {

namespace {

const QString kClassicShape = QStringLiteral("緯度経度の文字列");

} // namespace

bool IsClassicShape(const QString& shape) {
    return shape == kClassicShape;
}

// The classic reading of coordinates in text and old map addresses, last of
// all: with its ranges of Japan, its service datums and its longitude
// correction, exactly as it has always read them.
std::optional<Recognition> RecogniseClassicText(const PastedText& pasted) {
    const std::optional<GeoPoint> point = ReadClassicPoint(pasted.text, pasted.gooMapDomain);
    if (!point)
        return std::nullopt;
    Recognition found;
    found.kind = RecognitionKind::Point;
    found.point = *point;
    found.shape = kClassicShape;
    found.source = found.shape;
    found.description = QStringLiteral("緯度経度を含む文字列 (従来の読み方)");
    found.name = WordsBesideCoordinates(pasted.text, pasted.gooMapDomain);
    return found;
}

} // namespace pinwright
