#pragma once

#include <QString>
#include <array>

namespace pinwright {

// The tab captions file: ten lines, CR LF, Shift-JIS, the caption of each
// tab without page markers. The marker "*" after a caption says that the
// tab's page file holds points; it is shown, never stored.

// The pages of one page group, one per tab.
inline constexpr int kPagesPerGroup = 10;
using TabCaptionList = std::array<QString, kPagesPerGroup>;

// P1 for tab 0 of group 0 up to P10 for tab 9.
QString DefaultTabCaption(int pageGroup, int tab);

struct CaptionsFileResult {
    bool ok = true;
    bool lostCharacters = false; // some caption had a character without a Shift-JIS form
    QString errorText;           // Japanese; empty when ok
};

// Writes the ten captions, every "*" removed, to the captions file,
// replacing it only once completely written.
CaptionsFileResult SaveTabCaptions(const TabCaptionList& captions, const QString& programFolder,
                                   int pageGroup);

// Sets the ten captions from the captions file, each followed by "*" when
// its page holds points. Without a captions file the tabs get the default
// captions and the file is created. A file of fewer than ten lines gives
// the missing tabs their default captions.
CaptionsFileResult LoadTabCaptions(TabCaptionList& captions, const QString& programFolder,
                                   int pageGroup);

} // namespace pinwright
