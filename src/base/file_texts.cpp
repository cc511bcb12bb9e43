// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_texts.h"

namespace pinwright {

QString CannotWriteText(const QString& shownName) {
    return QStringLiteral("%1 に書き込めませんでした。").arg(shownName);
}

QString CannotReadText(const QString& shownName) {
    return QStringLiteral("%1 を読み込めませんでした。").arg(shownName);
}

QString CannotWriteBecauseText(const QString& shownName, const QString& reason) {
    return QStringLiteral("%1 に書き込めません (%2)。").arg(shownName, reason);
}

QString CannotMakeFolderText(const QString& shownName) {
    return QStringLiteral("フォルダ %1 を作れません。").arg(shownName);
}

} // namespace pinwright
