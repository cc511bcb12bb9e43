// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/place_name.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

namespace pinwright {

// Apple Maps. Apple's "Map Links" reference (developer.apple.com/library/
// archive/featuredarticles/iPhoneURLScheme_Reference/MapLinks/MapLinks.html)
// gives "daddr=" for a destination address, "ll=lat,lon" for the location
// shown, "sll=" for the place a search is done around and "q=" for the
// search or the label of the pin at "ll=" ("q=NAME&ll=…"), which may itself
// be "lat,lon"; the newer maps.apple.com addresses carry
// "coordinate=lat,lon" on place pages and "destination=lat,lon" on
// "/directions" pages. A destination wins, then the pin, then the search
// location.
std::optional<Recognition> RecogniseAppleMapsAddress(const PastedText& pasted) {
    const QString& text = pasted.decoded;
    if (!NamesDomain(text, QStringLiteral("maps.apple.com")))
        return std::nullopt;
    const QString source = QStringLiteral("Appleマップのアドレス");
    const QString name = AppleMapsPlaceName(pasted.text);
    const struct {
        const char* key;
        const char* shape;
        const char16_t* description;
    } kPairs[] = {
        {"daddr", "Apple Maps daddr=", u"Apple マップの経路: 目的地"},
        {"destination", "Apple Maps destination=", u"Apple マップの経路: 目的地"},
        {"coordinate", "Apple Maps coordinate=", u"Apple マップの地点"},
        {"q", "Apple Maps q=", u"Apple マップの検索: 緯度経度"},
        {"ll", "Apple Maps ll=", u"Apple マップの地点"},
        {"sll", "Apple Maps sll=", u"Apple マップの検索位置"},
    };
    for (const auto& pair : kPairs) {
        const QString key = QString::fromLatin1(pair.key);
        if (!QueryValue(text, key))
            continue;
        if (const auto point = PairParameter(text, key))
            return PointRecognised(*point, pair.shape, source, QString::fromUtf16(pair.description),
                                   name);
        if (key == u"daddr" || key == u"destination")
            return NoPointRecognised(
                pair.shape, source,
                QStringLiteral("Apple マップの経路: 目的地に緯度経度がありません"));
    }
    return std::nullopt;
}

} // namespace pinwright
