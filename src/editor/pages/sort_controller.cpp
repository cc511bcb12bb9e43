// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/sort_controller.h"

#include "editor/context/status_texts.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/model/grid_sort.h"
#include "editor/model/window_controls.h"
#include "editor/pages/pages_controller.h"

namespace pinwright {

SortController::SortController(PagesController& pages, WindowControls& controls)
    : pages_(pages), controls_(controls) {
    controls.grid.onHeaderClick = [this](int col) { headerClicked(col); };
}

int SortController::sortedColumn() const {
    if (page_ != pages_.currentPageIndex() || !pages_.CurrentPageSnapshot().sameContent(sorted_))
        return -1;
    return column_;
}

void SortController::headerClicked(int col) {
    Grid& grid = controls_.grid;
    if (!IsSortableColumn(col) || col >= grid.Cols())
        return;
    pages_.finishCellEdit();
    if (grid.Rows() <= 1)
        return;
    const int index = pages_.currentPageIndex();
    ascending_ = sortedColumn() == col ? !ascending_ : true;
    page_ = index;
    column_ = col;

    pages_.history().keepBackup(index);
    const QString header = grid.TextMatrix(0, col);
    {
        PageStep step(pages_.history(), kStepSort);
        SortGridRows(grid, col, ascending_);
        pages_.savePage(index);
    }
    sorted_ = pages_.CurrentPageSnapshot();
    controls_.StatusText.setCaption(SortedText(header, ascending_));
    if (pages_.rowsReplaced)
        pages_.rowsReplaced();
}

} // namespace pinwright
