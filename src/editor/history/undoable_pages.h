// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/history/page_snapshot.h"
#include "editor/model/grid.h"

#include <QString>

namespace pinwright {

// What the page history needs of the pages: which page is shown, its state
// as a snapshot, and putting a state back. The pages implement it; the
// history knows nothing else of them.
class UndoablePages {
public:
    virtual ~UndoablePages() = default;
    // Page index of the current tab.
    virtual int currentPageIndex() const = 0;
    // The current page as an undo step holds it.
    virtual PageSnapshot CurrentPageSnapshot() const = 0;
    // Puts a state of the current page back: the rows, where the user was,
    // the caption and the page file.
    virtual void restorePageSnapshot(const PageSnapshot& snapshot) = 0;
    // Saves the current grid as page `index`.
    virtual void savePage(int index) = 0;
    // Stores an open cell editor's text before the page changes.
    virtual void finishCellEdit() = 0;
    // The current tab's caption without the page marker.
    virtual QString currentPageName() const = 0;
    // The grid that shows the current page.
    virtual Grid& pageGrid() = 0;
};

} // namespace pinwright
