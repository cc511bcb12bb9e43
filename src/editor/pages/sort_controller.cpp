// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/sort_controller.h"

#include "editor/context/status_texts.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/model/grid_sort.h"
#include "editor/model/point_record.h"
#include "editor/model/window_controls.h"
#include "editor/pages/pages_controller.h"

namespace pinwright {

namespace {

// The columns the keyboard sorts by, as the header names them; the scale
// column is never shown.
struct SortItem {
    int col;
    const char* name;
    const char* caption;
};
constexpr SortItem kSortItems[] = {{ColName, "sortByNameItem", "名称"},
                                   {ColLatitude, "sortByLatitudeItem", "緯度"},
                                   {ColLongitude, "sortByLongitudeItem", "経度"},
                                   {ColDate, "sortByDateItem", "日付"},
                                   {ColSymbol, "sortBySymbolItem", "記号"}};

} // namespace

SortController::SortController(PagesController& pages, WindowControls& controls)
    : pages_(pages), controls_(controls) {
    controls.grid.onHeaderClick = [this](int col) { headerClicked(col); };
    if (MenuItem* entry = controls.editMenu.item(QStringLiteral("sortMenu"));
        entry && entry->Submenu())
        for (const SortItem& sort : kSortItems)
            entry->Submenu()
                ->add(QString::fromLatin1(sort.name), QString::fromUtf8(sort.caption))
                .onClick = [this, col = sort.col] { headerClicked(col); };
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
    if (sortChanged)
        sortChanged();
}

} // namespace pinwright
