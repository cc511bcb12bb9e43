// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/recognition.h"

namespace pinwright {

// One recogniser a site or a shape of text, each in a file of its own and
// listed in order in recogniser_list.cpp. Each answers only for its shape.
std::optional<Recognition> RecogniseGeoUri(const PastedText& pasted);
std::optional<Recognition> RecogniseGoogleMapsAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseOpenStreetMapAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseOsmAndAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseGsiMapsAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseAppleMapsAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseBingMapsAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseWazeAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseHereWeGoAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseDuckDuckGoMapsAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseYahooJapanMapAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseMapionAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseMapfanAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseItsmoAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseNavitimeAddress(const PastedText& pasted);
std::optional<Recognition> RecogniseNetworkShortLink(const PastedText& pasted);
std::optional<Recognition> RecogniseJapaneseDmsText(const PastedText& pasted);
std::optional<Recognition> RecogniseExactCoordinateText(const PastedText& pasted);
std::optional<Recognition> RecogniseSeveralPairs(const PastedText& pasted);
std::optional<Recognition> RecogniseClassicText(const PastedText& pasted);

} // namespace pinwright
