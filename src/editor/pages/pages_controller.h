// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/context/editor_context.h"
#include "editor/history/history_controller.h"
#include "editor/history/page_snapshot.h"
#include "editor/history/undoable_pages.h"
#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/tab_strip.h"
#include "editor/model/window_controls.h"
#include "editor/pages/renumber_names.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace pinwright {

// The pages and their tabs: the page files behind the tabs, the tab
// captions, clearing, naming and renumbering a page (each told on the
// status line), and each page's undo history and backups. The grid shows
// the current page; every change of it goes through savePage so that the
// page file always equals the grid.
class PagesController : public UndoablePages {
public:
    // Binds the tab strip, its pop-up menu and the numbering buttons and
    // menu; the page history binds the edit menu's undo items.
    PagesController(EditorContext& context, WindowControls& controls);
    PagesController(const PagesController&) = delete;
    PagesController& operator=(const PagesController&) = delete;

    // Stores an open cell editor's text before a page is left or changed.
    std::function<void()> endCellEdit;
    // Called after undo or redo put other rows into the grid.
    std::function<void()> rowsReplaced;

    // The page group, always 0.
    std::int16_t page() const { return page_; }
    void setPage(std::int16_t page) { page_ = page; }
    // Page index of the current tab: the page group * 10 + the tab's index.
    int currentPageIndex() const override;

    // The only ways a page reaches or leaves its page file.
    void savePage(int index) override;
    void readPage(int index);
    void LoadPointFile(int mode, const QString& path);
    bool IsDuplicatePoint(const QStringList& fields) const;
    void LoadTabCaptions();
    void SaveTabCaptions();

    // The tab strip's mouse events and its pop-up menu.
    void tabMouseDown(int button);
    void tabMouseUp(int button);
    void clearPage();
    void namePage();
    void RenumberNames(RenumberMode mode);
    // Ctrl+Tab and Ctrl+PgDn (+1), Ctrl+Shift+Tab and Ctrl+PgUp (-1): the
    // next or previous page, round from the last to the first; the page
    // left is saved and the new one read, as a click on its tab does.
    void StepPage(int step);
    void ShowPage(int tab);

    EditorContext& context() { return context_; }

    // Each page's undo history and backups.
    HistoryController& history() { return history_; }

    // The page as the history sees it.
    PageSnapshot CurrentPageSnapshot() const override;
    void restorePageSnapshot(const PageSnapshot& snapshot) override;
    void finishCellEdit() override;
    QString currentPageName() const override;
    Grid& pageGrid() override { return grid_; }

private:
    void endEdit() const;

    EditorContext& context_;
    Grid& grid_;
    TabStrip& tabs_;
    Menu& tabMenu_;
    Label& statusText_;
    std::int16_t page_ = 0;
    HistoryController history_;
};

} // namespace pinwright
