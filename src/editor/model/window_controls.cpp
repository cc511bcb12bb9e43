// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/window_controls.h"

namespace pinwright {

WindowControls::WindowControls()
    : fileMenu(QStringLiteral("fileMenu"), QStringLiteral("ファイル")),
      numberingMenu(QStringLiteral("numberingMenu"), QStringLiteral("連番をつける")),
      editMenu(QStringLiteral("editMenu"), QStringLiteral("編集")),
      exitItem(QStringLiteral("exitItem"), QStringLiteral("終了")),
      tabMenu(QStringLiteral("tabMenu"), QString()),
      gridMenu(QStringLiteral("gridMenu"), QString()) {
    window.resize(kFormWidth, kFormHeight);
    symbolCaption.setCaption(QStringLiteral("デフォルトの記号"));
    blankRowButton.setCaption(QStringLiteral("空欄追加"));
    showMapButton.setCaption(QStringLiteral("地図表示"));
    addPointButton.setCaption(QStringLiteral("追加"));
    cardImportButtons[0].setCaption(QStringLiteral("新規"));
    cardImportButtons[1].setCaption(QStringLiteral("追加"));
    driveButton.setCaption(QStringLiteral("SDカードドライブ指定"));
    rowButtons[0].setCaption(QStringLiteral("↑"));
    rowButtons[1].setCaption(QStringLiteral("↓"));
    rowButtons[2].setCaption(QStringLiteral("削除"));
    mapcodeButton.setCaption(QStringLiteral("マップコード出力"));
    poiExportButton.setCaption(QStringLiteral("ゴリラ／ストラーダ用出力"));
    addNumbersButton.setCaption(QStringLiteral("連番"));
    removeNumbersButton.setCaption(QStringLiteral("連番消"));
    fileMenuButton.setCaption(QStringLiteral("ファイルその他"));

    fileMenu.add(QStringLiteral("replaceFromFileItem"), QStringLiteral("新規読込 ファイルから"));
    fileMenu.add(QStringLiteral("appendFromFileItem"), QStringLiteral("追加読込 ファイルから"));
    fileMenu.addSeparator();
    fileMenu.add(QStringLiteral("replaceFromCardItem"), QStringLiteral("新規読込 SDカード"));
    fileMenu.add(QStringLiteral("appendFromCardItem"), QStringLiteral("追加読込 SDカード"));
    fileMenu.add(QStringLiteral("readCardItem"), QStringLiteral("NAVIデータ読込SDカード作成"));
    fileMenu.addSeparator();
    fileMenu.add(QStringLiteral("registeredInfoExportItem"),
                 QStringLiteral("DiNAVI形式で書き出し(RegisteredInfo.bin)"));
    fileMenu.add(QStringLiteral("favListExportItem"),
                 QStringLiteral("BZN-350形式で書出(FavList.txt)"));
    fileMenu.add(QStringLiteral("otherFormatExportItem"), QStringLiteral("他の形式で書き出し…"));

    numberingMenu.add(QStringLiteral("addNumbersItem"), QStringLiteral("名称の先頭に連番をつける"));
    numberingMenu.add(QStringLiteral("removeNumbersItem"), QStringLiteral("名称の連番を消す"));

    editMenu.add(QStringLiteral("undoItem"), kUndoCaption);
    editMenu.add(QStringLiteral("redoItem"), kRedoCaption);
    editMenu.addSeparator();
    editMenu.add(QStringLiteral("restoreBackupItem"), QStringLiteral("バックアップから戻す..."));
    editMenu.addSeparator();
    editMenu.add(QStringLiteral("findDuplicatesItem"), QStringLiteral("重複を探す…"));
    editMenu.addSubmenu(QStringLiteral("sortMenu"), QStringLiteral("並べ替え"));
    editMenu.addSeparator();
    editMenu.add(QStringLiteral("clipboardWatchItem"), QStringLiteral("クリップボードを監視"));

    tabMenu.add(QStringLiteral("clearPageItem"), QStringLiteral("ページ消去"));
    tabMenu.add(QStringLiteral("namePageItem"), QStringLiteral("名前を付ける"));
    tabMenu.add(QStringLiteral("tabMenuCancelItem"), QStringLiteral("キャンセル"));

    gridMenu.add(QStringLiteral("cutRowsItem"), QStringLiteral("切り取り"));
    gridMenu.add(QStringLiteral("copyRowsItem"), QStringLiteral("コピー"));
    gridMenu.add(QStringLiteral("pasteRowsItem"), QStringLiteral("貼り付け"));
    gridMenu.add(QStringLiteral("deleteRowsItem"), QStringLiteral("削除"));
    gridMenu.add(QStringLiteral("gridMenuCancelItem"), QStringLiteral("キャンセル"));
}

} // namespace pinwright
