// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The form of a name in which searches and name comparisons match it:
// compatibility-normalised (NFKC: half-width katakana become full-width,
// full-width letters, digits and signs become half-width), hiragana turned
// into katakana, and case folded. So "ｶﾀｶﾅ", "カタカナ" and "かたかな" give the
// same key, as do "ＡＢＣ１２３" and "abc123".
QString SearchKey(const QString& text);

} // namespace pinwright
