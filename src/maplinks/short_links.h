// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// Short links of map sites and link shorteners (goo.gl, maps.app.goo.gl,
// g.co, g.page, yahoo.jp, maps.apple, binged.it, bit.ly, t.co, tinyurl.com):
// the coordinates are only in the address they lead to.
bool ContainsShortLink(const QString& text);

// True when the text, blanks aside, is one short link and nothing else.
bool IsShortLinkOnly(const QString& text);

// What the paste box says when it was given a short link.
QString ShortLinkNotice();

// The same in one line, for a status line or a terminal.
QString ShortLinkNotFollowedText();

} // namespace pinwright
