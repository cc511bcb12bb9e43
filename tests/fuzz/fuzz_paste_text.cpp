// The paste box: the whole reading of pasted text, and every recogniser of
// a map site, of Japanese degree text and of the classic forms on its own.
// A point that is found lies on the earth, and reading the same text twice
// gives the same point.
#include "fuzz/fuzz_support.h"
#include "maplinks/classic_reading.h"
#include "maplinks/japanese_dms_text.h"
#include "maplinks/japanese_map_addresses.h"
#include "maplinks/point_from_text.h"
#include "maplinks/short_links.h"
#include "maplinks/url_text.h"
#include "maplinks/web_map_addresses.h"

#include <cmath>
#include <optional>

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

const QString kGoo = QStringLiteral("map.goo.ne.jp");

void CheckSiteReading(const std::optional<SiteReading>& reading) {
    if (reading) {
        FUZZ_CHECK(IsOnEarth(reading->point));
        FUZZ_CHECK(!reading->shape.isEmpty());
    }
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

    const QString decoded = PercentDecoded(text);
    for (const SiteRecogniser recognise :
         {ReadGoogleMapsAddress, ReadOpenStreetMapAddress, ReadGsiMapsAddress, ReadAppleMapsAddress,
          ReadBingMapsAddress, ReadYahooJapanMapAddress, ReadMapionAddress, ReadMapfanAddress,
          ReadItsmoAddress, ReadNavitimeAddress})
        CheckSiteReading(recognise(decoded));
    CheckSiteReading(ReadJapaneseDmsText(text));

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
