// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/context/editor_context.h"
#include "editor/history/page_snapshot.h"
#include "editor/history/undo_history.h"
#include "editor/history/undoable_pages.h"
#include "editor/model/controls.h"

#include <QString>

namespace pinwright {

// Undo, redo and the backups of the pages: every change of a page's rows or
// caption is one step of that page's history (PageStep records it); undo and
// redo act on the current page and rewrite its page file, so the file always
// equals the grid. Binds the edit menu's undo, redo and backup items; the
// status line names the step undone or redone and the backup put back.
class HistoryController {
public:
    HistoryController(EditorContext& context, UndoablePages& pages, Menu& editMenu,
                      Label& statusText);
    HistoryController(const HistoryController&) = delete;
    HistoryController& operator=(const HistoryController&) = delete;

    UndoablePages& pages() { return pages_; }

    void undo();
    void redo();
    // Records a finished change of a page; a change of several pages records
    // one step for each.
    void record(int pageIndex, const QString& name, PageSnapshot before, PageSnapshot after);
    // Shows the names of the next undo and redo steps in the menu.
    void updateMenu();
    UndoHistory& steps() { return history_; }

    // Keeps the page file as it is now among the page's backups. Every
    // change that replaces a whole page calls it first.
    void keepBackup(int pageIndex);
    // "バックアップから戻す": lists the current page's backups and puts the
    // chosen one back, as one undoable step.
    void restoreBackup();

private:
    EditorContext& context_;
    UndoablePages& pages_;
    Menu& editMenu_;
    Label& statusText_;
    UndoHistory history_;
};

} // namespace pinwright
