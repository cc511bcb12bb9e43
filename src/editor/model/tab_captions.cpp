// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/tab_captions.h"

namespace pinwright {

Status SaveTabCaptions(const TabStrip& tabs, const QString& programFolder, int pageGroup,
                       bool* lostCharacters) {
    TabCaptionList captions;
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
        captions[static_cast<std::size_t>(tab)] = tabs.TabCaption(tab);
    return SaveTabCaptions(captions, programFolder, pageGroup, lostCharacters);
}

Status LoadTabCaptions(TabStrip& tabs, const QString& programFolder, int pageGroup) {
    TabCaptionList captions;
    const Status result = LoadTabCaptions(captions, programFolder, pageGroup);
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
        tabs.setTabCaption(tab, captions[static_cast<std::size_t>(tab)]);
    return result;
}

} // namespace pinwright
