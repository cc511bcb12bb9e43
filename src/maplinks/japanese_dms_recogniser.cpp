// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/japanese_dms_text.h"
#include "maplinks/site_recognisers.h"

namespace pinwright {

std::optional<Recognition> RecogniseJapaneseDmsText(const PastedText& pasted) {
    const std::optional<GeoPoint> point = ReadJapaneseDmsText(pasted.decoded);
    if (!point)
        return std::nullopt;
    return PointRecognised(*point, "度分秒の文字列", QStringLiteral("度分秒の文字列"),
                           QStringLiteral("度分秒の文字列"));
}

} // namespace pinwright
