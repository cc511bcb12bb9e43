// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/recognition.h"

#include "maplinks/url_text.h"

namespace pinwright {

std::optional<Recognition> PointRecognised(const GeoPoint& point, const char* shape,
                                           const QString& source, const QString& description,
                                           const QString& name) {
    if (!IsOnEarth(point))
        return std::nullopt;
    Recognition found;
    found.kind = RecognitionKind::Point;
    found.point = point;
    found.shape = QString::fromUtf8(shape);
    found.source = source;
    found.description = description;
    found.name = name;
    return found;
}

Recognition NoPointRecognised(const char* shape, const QString& source,
                              const QString& description) {
    Recognition found;
    found.kind = RecognitionKind::NoPoint;
    found.shape = QString::fromUtf8(shape);
    found.source = source;
    found.description = description;
    return found;
}

} // namespace pinwright
