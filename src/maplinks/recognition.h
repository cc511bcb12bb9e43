// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

#include <QString>
#include <optional>
#include <vector>

namespace pinwright {

// What one recogniser made of a pasted line.
enum class RecognitionKind {
    // The line has the recogniser's shape but names no point it can give
    // (a directions link whose destination is only a name); nothing is added
    // and no later recogniser may guess one from the line's other numbers.
    NoPoint,
    // One point.
    Point,
    // Two or more points more than a metre apart and nothing saying which is
    // meant: nothing is added, the points are listed to the user.
    SeveralPoints,
    // A short link whose point lies behind the network: it has to be opened
    // in a browser and the full address pasted.
    ShortLink,
};

struct Recognition {
    RecognitionKind kind = RecognitionKind::NoPoint;
    // The point (kind Point); WGS 84.
    GeoPoint point;
    // The points (kind SeveralPoints), in the order of the text.
    std::vector<GeoPoint> points;
    // The name the text gives the point (a place name, a label); may be empty.
    QString name;
    // What was recognised, for the user: "Google マップの経路: 目的地".
    QString description;
    // The shape of text in technical terms ("Google Maps /dir/ destination").
    QString shape;
    // The site or kind of text in a word ("Googleマップのアドレス").
    QString source;
};

// A pasted line as the recognisers get it.
struct PastedText {
    QString text;    // as pasted
    QString decoded; // with %XX escapes decoded
    QString gooMapDomain;
};

// One recogniser of the list: nothing when the line is not of its shape.
using Recogniser = std::optional<Recognition> (*)(const PastedText& pasted);

// Builders the recognisers share. A point off the Earth gives nothing.
std::optional<Recognition> PointRecognised(const GeoPoint& point, const char* shape,
                                           const QString& source, const QString& description,
                                           const QString& name = {});
Recognition NoPointRecognised(const char* shape, const QString& source, const QString& description);

} // namespace pinwright
