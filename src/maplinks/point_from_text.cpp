#include "maplinks/point_from_text.h"

#include "maplinks/classic_reading.h"
#include "maplinks/japanese_dms_text.h"
#include "maplinks/japanese_map_addresses.h"
#include "maplinks/short_links.h"
#include "maplinks/url_text.h"
#include "maplinks/web_map_addresses.h"

namespace pinwright {

PointReading ReadPointFromText(const QString& text, const QString& gooMapDomain) {
    static constexpr SiteRecogniser kSites[] = {
        ReadGoogleMapsAddress, ReadOpenStreetMapAddress, ReadGsiMapsAddress,  ReadAppleMapsAddress,
        ReadBingMapsAddress,   ReadYahooJapanMapAddress, ReadMapionAddress,   ReadMapfanAddress,
        ReadItsmoAddress,      ReadNavitimeAddress,      ReadJapaneseDmsText,
    };
    PointReading result;
    const QString decoded = PercentDecoded(text);
    for (const SiteRecogniser recognise : kSites) {
        if (const std::optional<SiteReading> site = recognise(decoded)) {
            result.coordinates = site->point;
            result.shape = site->shape;
            return result;
        }
    }
    if (IsShortLinkOnly(text)) {
        result.shortLink = true;
        return result;
    }
    result.coordinates = ReadClassicCoordinates(text, gooMapDomain);
    if (result.found())
        result.shape = QStringLiteral("緯度経度の文字列");
    else
        result.shortLink = ContainsShortLink(text);
    return result;
}

} // namespace pinwright
