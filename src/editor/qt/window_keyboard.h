// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMainWindow;

namespace pinwright {

class MainPresenter;

// The main window by keyboard alone, once its controls and menus exist:
// - the menu bar's menus get their mnemonics in the view ("ファイル(&F)",
//   "編集(&E)", "連番をつける(&N)", "終了(&X)"; the captions in the
//   presenter stay as they are), and F10 opens the first menu;
// - Ctrl+Tab and Ctrl+PgDn show the next page, Ctrl+Shift+Tab and Ctrl+PgUp
//   the previous one, round from the last to the first, wherever the focus
//   is in the window;
// - the page tabs take the focus: Left and Right change the page, Home and
//   End go to the first and the last, the menu key (or Shift+F10) opens the
//   page menu; the same key on the grid opens the row menu at the current
//   cell;
// - the row menu shows the keys of its items (Ctrl+X, Ctrl+C, Ctrl+V,
//   Delete), which the grid itself answers;
// - Tab moves through the controls in the order they are laid out: the
//   tabs, the grid, the controls on the right from top to bottom, the paste
//   box and its button.
void InstallWindowKeyboard(QMainWindow* window, MainPresenter& form);

// The caption with the mnemonic of the menu bar menu of that control name
// ("fileMenu" → "ファイル(&F)"); the caption unchanged for any other name.
QString MenuBarTitle(const QString& controlName, const QString& caption);

} // namespace pinwright
