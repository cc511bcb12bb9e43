// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The caption with its access key in the Japanese form "(&X)": after the
// first word of a caption of several words ("新規読込(&N) ファイルから",
// "元に戻す(&U): ページ消去"),
// before a closing ellipsis ("重複を探す(&D)…"), else at the end. A caption
// that already has an access key, or a null letter, leaves it as it is.
QString WithMnemonic(const QString& caption, QChar letter);

// The access key of a menu item by its control name, unique within its
// menu; a null QChar for an item without one.
QChar MenuItemKey(const QString& itemName);

// The caption as a screen reader should say it: no "(&X)" access key, no
// other mnemonic mark ("&&" stays one "&"), lines joined by spaces.
QString WithoutMnemonic(QString caption);

} // namespace pinwright
