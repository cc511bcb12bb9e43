// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/tab_strip.h"

#include <array>

namespace pinwright {

// The controls of the main window, named by what they are, with their
// captions and menus as the window first shows them. The main presenter is
// made of them; each feature's presenter binds the ones it acts on, and the
// Qt view mirrors every one onto its widget.
struct WindowControls {
    WindowControls();

    WindowState window;
    Grid grid;
    TabStrip tabs;
    TextBox cellEditor;    // the in-place editor over a grid cell
    TextBox pasteBox;      // where map addresses and coordinate texts are pasted
    ComboBox symbolChoice; // the symbol new points get
    ComboBox mapChoice;    // the map site "地図表示" opens
    Label driveLabel;      // status line: the SD card drive
    Label StatusText;      // status line: what the last command did
    Label symbolCaption;   // "デフォルトの記号"
    Label runnerLabel;     // which build of the runner a card gets, while a drive is designated
    Button blankRowButton; // "空欄追加"
    Button showMapButton;  // "地図表示"
    Button addPointButton; // "追加" beside the paste box
    Button readCardButton; // "ナビから読込 (SDカード作成)"
    std::array<Button, 2> cardImportButtons; // "新規" and "追加" from the card
    Button writeCardButton;                  // "ナビに出力 (SDカード作成)"
    Button driveButton;                      // "SDカードドライブ指定"
    std::array<Button, 3> rowButtons;        // "↑", "↓", "削除"
    Button mapcodeButton;                    // "マップコード出力"
    Button poiExportButton;                  // "ゴリラ／ストラーダ用出力"
    Button addNumbersButton;                 // "連番"
    Button removeNumbersButton;              // "連番消"
    Button fileMenuButton;                   // "ファイルその他"
    Menu fileMenu;
    Menu numberingMenu;
    // "編集": undo, redo, backups, duplicates, "並べ替え" (sortMenu), the
    // clipboard watch
    Menu editMenu;
    MenuItem exitItem;
    Menu tabMenu;  // the tab strip's pop-up
    Menu gridMenu; // the grid's pop-up

    // Design-time size of the window (twips).
    static constexpr int kFormWidth = 11520;
    static constexpr int kFormHeight = 7560;
};

// Captions of the edit menu's undo and redo items before a step names them.
inline const QString kUndoCaption = QStringLiteral("元に戻す");
inline const QString kRedoCaption = QStringLiteral("やり直し");

} // namespace pinwright
