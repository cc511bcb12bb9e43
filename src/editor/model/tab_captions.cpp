#include "editor/model/tab_captions.h"

namespace pinwright {

CaptionsFileResult SaveTabCaptions(const TabStrip& tabs, const QString& programFolder,
                                   int pageGroup) {
    TabCaptionList captions;
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
        captions[static_cast<std::size_t>(tab)] = tabs.TabCaption(tab);
    return SaveTabCaptions(captions, programFolder, pageGroup);
}

CaptionsFileResult LoadTabCaptions(TabStrip& tabs, const QString& programFolder, int pageGroup) {
    TabCaptionList captions;
    const CaptionsFileResult result = LoadTabCaptions(captions, programFolder, pageGroup);
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
        tabs.setTabCaption(tab, captions[static_cast<std::size_t>(tab)]);
    return result;
}

} // namespace pinwright
