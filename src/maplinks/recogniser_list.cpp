// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/recogniser_list.h"

#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

namespace pinwright {

std::span<const Recogniser> PastedLineRecognisers() {
    static constexpr Recogniser kRecognisers[] = {
        RecogniseGeoUri,
        RecogniseGoogleMapsAddress,
        RecogniseOpenStreetMapAddress,
        RecogniseOsmAndAddress,
        RecogniseGsiMapsAddress,
        RecogniseAppleMapsAddress,
        RecogniseBingMapsAddress,
        RecogniseWazeAddress,
        RecogniseHereWeGoAddress,
        RecogniseDuckDuckGoMapsAddress,
        RecogniseYahooJapanMapAddress,
        RecogniseMapionAddress,
        RecogniseMapfanAddress,
        RecogniseItsmoAddress,
        RecogniseNavitimeAddress,
        RecogniseNetworkShortLink,
        RecogniseJapaneseDmsText,
        RecogniseExactCoordinateText,
        RecogniseSeveralPairs,
        RecogniseClassicText,
    };
    return kRecognisers;
}

std::optional<Recognition> RecognisePastedLine(const QString& line, const QString& gooMapDomain) {
    const PastedText pasted{line, PercentDecoded(line), gooMapDomain};
    for (const Recogniser recognise : PastedLineRecognisers()) {
        if (std::optional<Recognition> found = recognise(pasted))
            return found;
    }
    return std::nullopt;
}

} // namespace pinwright
