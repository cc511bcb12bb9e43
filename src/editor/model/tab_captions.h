#pragma once

#include "editor/model/tab_strip.h"

#include <QString>

namespace pinwright {

// The tab captions file: ten lines, CR LF, Shift-JIS, the caption of each
// tab without page markers. The marker "*" after a caption says that the
// tab's page file holds points; it is shown, never stored.

// P1 for tab 0 of group 0 up to P10 for tab 9.
QString DefaultTabCaption(int pageGroup, int tab);

struct CaptionsFileResult {
    bool ok = true;
    bool lostCharacters = false; // some caption had a character without a Shift-JIS form
    QString errorText;           // Japanese; empty when ok
};

// Writes the ten captions of the tab strip, every "*" removed, to the
// captions file, replacing it only once completely written.
CaptionsFileResult SaveTabCaptions(const TabStrip& tabs, const QString& programFolder,
                                   int pageGroup);

// Sets the ten captions from the captions file, each followed by "*" when
// its page holds points. Without a captions file the tabs get the default
// captions and the file is created. A file of fewer than ten lines gives
// the missing tabs their default captions. The current tab stays current.
CaptionsFileResult LoadTabCaptions(TabStrip& tabs, const QString& programFolder, int pageGroup);

} // namespace pinwright
