// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/short_links.h"
#include "maplinks/site_recognisers.h"

namespace pinwright {

// A short link alone on the line (maps.app.goo.gl, goo.gl, maps.apple/p/,
// yahoo.jp, …): its point is only in the address it leads to, which is not
// followed: the user opens it and pastes the full address.
std::optional<Recognition> RecogniseNetworkShortLink(const PastedText& pasted) {
    if (!IsShortLinkOnly(pasted.text))
        return std::nullopt;
    Recognition found;
    found.kind = RecognitionKind::ShortLink;
    found.shape = QStringLiteral("short link");
    found.description = ShortLinkNotFollowedText();
    return found;
}

} // namespace pinwright
