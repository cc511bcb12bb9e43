// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>
#include <array>

namespace pinwright {

// The tab captions file: ten lines, CR LF, Shift-JIS, the caption of each
// tab without page markers. The marker "*" after a caption says that the
// tab's page file holds points; it is shown, never stored.

// The pages of one page group, one per tab.
inline constexpr int kPagesPerGroup = 10;
using TabCaptionList = std::array<QString, kPagesPerGroup>;

// The caption as the user named the page: without its page marker.
QString CaptionWithoutMarker(const QString& shown);

// P1 for tab 0 of group 0 up to P10 for tab 9.
QString DefaultTabCaption(int pageGroup, int tab);

// Writes the ten captions, every "*" removed, to the captions file,
// replacing it only once completely written. When given, `lostCharacters`
// tells whether some caption had a character without a Shift-JIS form, set
// whether or not the write succeeds.
Status SaveTabCaptions(const TabCaptionList& captions, const QString& programFolder, int pageGroup,
                       bool* lostCharacters = nullptr);

// Sets the ten captions from the captions file, each followed by "*" when
// its page holds points. Without a captions file the tabs get the default
// captions and the file is created. A file of fewer than ten lines gives
// the missing tabs their default captions; so does a file that cannot be
// read, which is then the error.
Status LoadTabCaptions(TabCaptionList& captions, const QString& programFolder, int pageGroup);

} // namespace pinwright
