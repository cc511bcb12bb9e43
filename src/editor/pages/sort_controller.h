// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/history/page_snapshot.h"

#include <functional>

namespace pinwright {

class PagesController;
struct WindowControls;

// Sorting the current page by a column: a click on a column's header, or
// its item in 編集 > 並べ替え, sorts the page by it, a second one on the
// same column reverses the order. The
// new order is the page's order from then on (saved, written to cards), so
// each sort is one undoable step, and the page file is kept among the
// backups before it.
class SortController {
public:
    SortController(PagesController& pages, WindowControls& controls);
    SortController(const SortController&) = delete;
    SortController& operator=(const SortController&) = delete;

    void headerClicked(int col);

    // After every sort: the column and the direction shown in the header.
    std::function<void()> sortChanged;

    // The column and direction of the last sort of the current page; -1
    // when the page was not sorted last or has changed since.
    int sortedColumn() const;
    bool ascending() const { return ascending_; }

private:
    PagesController& pages_;
    WindowControls& controls_;
    int page_ = -1;
    int column_ = -1;
    bool ascending_ = true;
    PageSnapshot sorted_; // the page as the last sort left it
};

} // namespace pinwright
