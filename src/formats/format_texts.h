// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// Texts that several of the format readers and writers give, each defined
// here once.

// The reason for a file that could not be written, for FileLineText.
inline const QString kNotWrittenReason = QStringLiteral("書き込めませんでした");

// The reason for a file that ends before its content is complete.
inline const QString kFileEndsEarlyReason = QStringLiteral("ファイルが途中で終わっています");

// How a .poi template is laid out, the end of the message of a template that
// is not.
inline const QString kPoiTemplateLayoutHint =
    QStringLiteral("見出し・地点・末尾を「#」だけの行で区切ってください。");

// "<name> はファイルではありません": a path that names a folder, a pipe or a
// device where a file is read.
inline QString NotAFileText(const QString& name) {
    return QStringLiteral("%1 はファイルではありません").arg(name);
}

// "<name> を開けません: <reason>"
inline QString CannotOpenText(const QString& name, const QString& reason) {
    return QStringLiteral("%1 を開けません: %2").arg(name, reason);
}

} // namespace pinwright
