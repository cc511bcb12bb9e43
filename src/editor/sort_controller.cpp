/*
 * Sorts the current page's grid by the clicked header column and remembers the page, column,
 * direction and resulting content. A further click on that column reverses the order only while
 * the page still matches that memory; otherwise sorting starts ascending again.
 */
#include "editor/sort_controller.h"

#include "editor/form1.h"
#include "editor/model/grid_sort.h"
#include "editor/page_step.h"

namespace pinwright {

int SortController::sortedColumn() const {
    if (page_ != form_.currentPageIndex() || !form_.CurrentPageSnapshot().sameContent(sorted_))
        return -1;
    return column_;
}

void SortController::headerClicked(int col) {
    Grid& grid = form_.MSFlexGrid1;
    if (!IsSortableColumn(col) || col >= grid.Cols())
        return;
    form_.EndCellEdit();
    if (grid.Rows() <= 1)
        return;
    const int index = form_.currentPageIndex();
    // Must come before page_ and column_ are overwritten, since sortedColumn() reads their old
    // values.
    ascending_ = sortedColumn() == col ? !ascending_ : true;
    page_ = index;
    column_ = col;

    form_.KeepPageBackup(index);
    const QString header = grid.TextMatrix(0, col);
    {
        PageStep step(form_, QStringLiteral("並べ替え"));
        SortGridRows(grid, col, ascending_);
        form_.Tmpsave(index);
    }
    // Taken after the sorted rows are saved, so the next click compares against the sorted page.
    sorted_ = form_.CurrentPageSnapshot();
    form_.StatusText.setCaption(
        QStringLiteral("%1で並べ替えました（%2）")
            .arg(header, ascending_ ? QStringLiteral("昇順") : QStringLiteral("降順")));
    form_.MSFlexGrid1_RowColChange();
}

} // namespace pinwright
