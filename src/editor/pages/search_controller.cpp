// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/search_controller.h"

#include "editor/model/point_record.h"
#include "editor/model/window_controls.h"
#include "editor/pages/pages_controller.h"
#include "formats/page_file.h"
#include "formats/page_paths.h"
#include "formats/search_key.h"
#include "formats/tab_captions.h"

#include <algorithm>

namespace pinwright {

SearchController::SearchController(PagesController& pages, WindowControls& controls)
    : pages_(pages), controls_(controls) {}

std::vector<SearchHit> SearchController::find(const QString& text, bool allPages) const {
    std::vector<SearchHit> hits;
    const QString key = SearchKey(text.trimmed());
    if (key.isEmpty())
        return hits;
    const int current = pages_.currentPageIndex();
    const int first = allPages ? pages_.page() * TabStrip::kTabCount : current;
    const int last = allPages ? first + TabStrip::kTabCount - 1 : current;
    for (int page = first; page <= last; ++page) {
        if (page == current) {
            const Grid& grid = controls_.grid;
            for (int row = 1; row < grid.Rows(); ++row) {
                const QString name = grid.TextMatrix(row, ColName);
                if (SearchKey(name).contains(key))
                    hits.push_back({page, row, name});
            }
            continue;
        }
        // A page file that cannot be read has no hits.
        const PointList points =
            ReadPageFile(PageFilePath(pages_.context().programFolder(), page)).valueOr({}).points;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (SearchKey(points[i].name).contains(key))
                hits.push_back({page, static_cast<int>(i) + 1, points[i].name});
    }
    return hits;
}

void SearchController::goTo(const SearchHit& hit) {
    const int tab = hit.page - pages_.page() * TabStrip::kTabCount;
    if (tab < 0 || tab >= TabStrip::kTabCount)
        return;
    pages_.finishCellEdit();
    if (hit.page != pages_.currentPageIndex()) {
        // The same way as a click on the page's tab: the page shown is
        // saved, the other one read.
        controls_.tabs.pressMouse(TabStrip::LeftButton, tab);
        controls_.tabs.releaseMouse(TabStrip::LeftButton);
    }
    Grid& grid = controls_.grid;
    if (hit.row < 1 || hit.row >= grid.Rows())
        return;
    grid.setCol(ColName);
    grid.setRow(hit.row);
    if (!grid.RowIsVisible(hit.row))
        grid.setTopRow(std::max(1, hit.row - grid.visibleRowCount() / 2));
}

QString SearchController::pageCaption(int page) const {
    return CaptionWithoutMarker(
        controls_.tabs.TabCaption(page - pages_.page() * TabStrip::kTabCount));
}

} // namespace pinwright
