#pragma once

#include "editor/controllers/editor_context.h"
#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/tab_strip.h"
#include "editor/page_snapshot.h"
#include "editor/renumber_names.h"
#include "editor/undo_history.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace pinwright {

// The pages and their tabs: the page files behind the tabs, the tab
// captions, clearing, naming and renumbering a page, and each page's undo
// history and backups. The grid shows the current page; every change of it
// goes through Tmpsave so that the page file always equals the grid.
class PagesController {
public:
    PagesController(EditorContext& context, Grid& grid, TabStrip& tabs, Menu& editMenu,
                    Menu& tabMenu);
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
    int currentPageIndex() const;

    void Tmpsave(int index);
    void Tmpread(int index);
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

    // Undo, redo and the backups of the current page.
    void buildEditMenu();
    void undo();
    void redo();
    PageSnapshot CurrentPageSnapshot() const;
    void RecordPageStep(int pageIndex, const QString& name, PageSnapshot before,
                        PageSnapshot after);
    void UpdateUndoMenu();
    UndoHistory& history() { return history_; }
    void KeepPageBackup(int pageIndex);
    void restoreBackup();

private:
    void restorePageSnapshot(const PageSnapshot& snapshot);
    void endEdit() const;

    EditorContext& context_;
    Grid& grid_;
    TabStrip& tabs_;
    Menu& editMenu_;
    Menu& tabMenu_;
    std::int16_t page_ = 0;
    UndoHistory history_;
};

} // namespace pinwright
