// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The short name of each kind of change a page's history keeps. The edit
// menu shows it after "元に戻す"/"やり直し", and the status line names the
// step that undo or redo took back or repeated by it.
inline const QString kStepReplaceImport = QStringLiteral("新規読込");
inline const QString kStepAppendImport = QStringLiteral("追加読込");
inline const QString kStepAddPoint = QStringLiteral("地点の追加");
inline const QString kStepClearPage = QStringLiteral("ページ消去");
inline const QString kStepNamePage = QStringLiteral("名前を付ける");
inline const QString kStepAddNumbers = QStringLiteral("連番をつける");
inline const QString kStepRemoveNumbers = QStringLiteral("連番を消す");
inline const QString kStepRestoreBackup = QStringLiteral("バックアップから戻す");
inline const QString kStepSort = QStringLiteral("並べ替え");
inline const QString kStepRemoveDuplicates = QStringLiteral("重複の削除");
inline const QString kStepEditCell = QStringLiteral("セルの編集");
inline const QString kStepDeleteRows = QStringLiteral("行の削除");
inline const QString kStepMoveRows = QStringLiteral("行の移動");
inline const QString kStepBlankRow = QStringLiteral("空欄追加");
inline const QString kStepCutRows = QStringLiteral("切り取り");
inline const QString kStepPasteRows = QStringLiteral("貼り付け");
inline const QString kStepMoveOnMap = QStringLiteral("地図で移動");

} // namespace pinwright
