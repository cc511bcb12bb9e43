// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/tab_strip.h"
#include "formats/tab_captions.h"

namespace pinwright {

// The tab captions file (formats/tab_captions.h) for the editor's tab strip.

static_assert(TabStrip::kTabCount == kPagesPerGroup);

// Writes the ten captions of the tab strip, every "*" removed.
Status SaveTabCaptions(const TabStrip& tabs, const QString& programFolder, int pageGroup,
                       bool* lostCharacters = nullptr);

// Sets the ten captions of the tab strip from the captions file (see the
// list form); the current tab stays current.
Status LoadTabCaptions(TabStrip& tabs, const QString& programFolder, int pageGroup);

} // namespace pinwright
