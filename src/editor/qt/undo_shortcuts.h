// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QWidget;

namespace pinwright {

// Gives the window's undo and redo actions their keys: Ctrl+Z undoes,
// Ctrl+Shift+Z and Ctrl+Y redo, wherever the focus is in the window. Every
// text field of the window (the paste box, the in-place editor, the
// editable lists) keeps these keys for its own text undo while it has the
// focus, so they never undo a page change from inside a text.
void InstallUndoShortcuts(QWidget* window, QAction* undo, QAction* redo);

} // namespace pinwright
