// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The messages of files and folders that could not be read, written or made,
// each defined here once. The names are given as they are to be shown
// (QDir::toNativeSeparators for a path).

// "<name> に書き込めませんでした。"
QString CannotWriteText(const QString& shownName);

// "<name> を読み込めませんでした。"
QString CannotReadText(const QString& shownName);

// "<name> に書き込めません (<reason>)。"
QString CannotWriteBecauseText(const QString& shownName, const QString& reason);

// "フォルダ <name> を作れません。"
QString CannotMakeFolderText(const QString& shownName);

} // namespace pinwright
