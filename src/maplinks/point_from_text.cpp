#include "maplinks/point_from_text.h"

#include "maplinks/classic_reading.h"
#include "maplinks/japanese_dms_text.h"
#include "maplinks/japanese_map_addresses.h"
#include "maplinks/place_name.h"
#include "maplinks/short_links.h"
#include "maplinks/url_text.h"
#include "maplinks/web_map_addresses.h"

namespace pinwright {

namespace {

// One recogniser of the table, what it reads in the user's words, and how
// its addresses carry a place name (null: they carry none).
struct KnownSite {
    SiteRecogniser recognise;
    const char16_t* source;
    QString (*placeName)(const QString& text);
};

// The readers below give 0 for a value they did not find.
std::optional<double> foundValue(double value) {
    if (value == 0)
        return std::nullopt;
    return value;
}

void setValues(PointReading& reading, const GeoPoint& read) {
    reading.lat = foundValue(read.lat);
    reading.lon = foundValue(read.lon);
}

} // namespace

PointReading ReadPointFromText(const QString& text, const QString& gooMapDomain) {
    static constexpr KnownSite kSites[] = {
        {ReadGoogleMapsAddress, u"Googleマップのアドレス", GoogleMapsPlaceName},
        {ReadOpenStreetMapAddress, u"OpenStreetMapのアドレス", nullptr},
        {ReadGsiMapsAddress, u"地理院地図のアドレス", nullptr},
        {ReadAppleMapsAddress, u"Appleマップのアドレス", AppleMapsPlaceName},
        {ReadBingMapsAddress, u"Bingマップのアドレス", nullptr},
        {ReadYahooJapanMapAddress, u"Yahoo!地図のアドレス", nullptr},
        {ReadMapionAddress, u"マピオンのアドレス", nullptr},
        {ReadMapfanAddress, u"MapFanのアドレス", nullptr},
        {ReadItsmoAddress, u"いつもNAVIのアドレス", nullptr},
        {ReadNavitimeAddress, u"NAVITIMEのアドレス", nullptr},
        {ReadJapaneseDmsText, u"度分秒の文字列", nullptr},
    };
    PointReading result;
    const QString decoded = PercentDecoded(text);
    for (const KnownSite& known : kSites) {
        if (const std::optional<SiteReading> site = known.recognise(decoded)) {
            setValues(result, site->point);
            result.shape = site->shape;
            result.source = QString::fromUtf16(known.source);
            if (known.placeName)
                result.placeName = known.placeName(text);
            return result;
        }
    }
    if (IsShortLinkOnly(text)) {
        result.shortLink = true;
        return result;
    }
    setValues(result, ReadClassicCoordinates(text, gooMapDomain));
    if (result.found()) {
        result.shape = QStringLiteral("緯度経度の文字列");
        result.source = result.shape;
    } else
        result.shortLink = ContainsShortLink(text);
    return result;
}

QString NoPointFoundText() {
    return QStringLiteral("緯度経度が見つかりませんでした");
}

} // namespace pinwright
