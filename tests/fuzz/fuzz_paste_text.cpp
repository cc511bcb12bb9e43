// SPDX-License-Identifier: GPL-3.0-or-later
// The paste box: the whole reading of pasted text, and every recogniser of
// the list on its own (map sites, coordinate texts, the classic forms).
// A point that is found lies on the earth, and reading the same text twice
// gives the same point.
#include "fuzz/fuzz_support.h"
#include "maplinks/classic_reading.h"
#include "maplinks/exact_coordinate_text.h"
#include "maplinks/point_from_text.h"
#include "maplinks/recogniser_list.h"
#include "maplinks/short_links.h"
#include "maplinks/url_text.h"

#include <cmath>
#include <optional>

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

const QString kGoo = QStringLiteral("map.goo.ne.jp");

void CheckRecognition(const std::optional<Recognition>& found) {
    if (!found)
        return;
    FUZZ_CHECK(!found->shape.isEmpty());
    if (found->kind == RecognitionKind::Point)
        FUZZ_CHECK(IsOnEarth(found->point));
    if (found->kind == RecognitionKind::SeveralPoints)
        FUZZ_CHECK(found->points.size() >= 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = Utf8Text(data, size);

    const PointReading reading = ReadPointFromText(text, kGoo);
    if (const std::optional<GeoPoint> point = reading.point()) {
        FUZZ_CHECK(std::isfinite(point->lat) && std::isfinite(point->lon));
        FUZZ_CHECK(!reading.shortLink);
    }
    const PointReading again = ReadPointFromText(text, kGoo);
    const double lat = reading.lat.value_or(0);
    const double latAgain = again.lat.value_or(0);
    FUZZ_CHECK(latAgain == lat || (std::isnan(latAgain) && std::isnan(lat)));
    FUZZ_CHECK(again.shape == reading.shape);

    const PastedText pasted{text, PercentDecoded(text), kGoo};
    for (const Recogniser recognise : PastedLineRecognisers())
        CheckRecognition(recognise(pasted));
    if (const std::optional<GeoPoint> exact = ReadExactCoordinatePair(text))
        FUZZ_CHECK(IsOnEarth(*exact));

    if (const std::optional<GeoPoint> classic = ReadClassicPoint(text, kGoo)) {
        // The classic forms take only values near Japan (before the datum
        // shift and the small longitude correction).
        FUZZ_CHECK(classic->lat > 24 && classic->lat < 49);
        FUZZ_CHECK(classic->lon > 124 && classic->lon < 151);
    }
    ContainsShortLink(text);
    IsShortLinkOnly(text);
    return 0;
}
