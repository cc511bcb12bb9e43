// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The caption with its access key in the Japanese form "(&X)": after the
// first word of a caption of several words ("新規読込(&N) ファイルから"),
// before a closing ellipsis ("重複を探す(&D)…"), else at the end. A caption
// that already has an access key is left as it is.
QString WithMnemonic(const QString& caption, QChar letter);

// The caption as a screen reader should say it: no "(&X)" access key, no
// other mnemonic mark ("&&" stays one "&"), lines joined by spaces.
QString WithoutMnemonic(QString caption);

} // namespace pinwright
