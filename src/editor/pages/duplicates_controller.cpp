// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/duplicates_controller.h"

#include "editor/context/device_file_texts.h"
#include "editor/context/status_texts.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "editor/model/window_controls.h"
#include "editor/pages/pages_controller.h"
#include "formats/page_file.h"
#include "formats/page_paths.h"
#include "formats/tab_captions.h"

#include <QFile>
#include <algorithm>
#include <map>

namespace pinwright {

DuplicatesController::DuplicatesController(PagesController& pages, WindowControls& controls)
    : pages_(pages), controls_(controls) {
    controls.editMenu.item(QStringLiteral("findDuplicatesItem"))->onClick = [this] {
        menuClicked();
    };
}

namespace {

// The points of every page searched, and where each came from.
struct Searched {
    PointList points;
    std::vector<std::pair<int, int>> places; // page, row
};

bool RowHolds(const Grid& grid, int row, const DuplicateEntry& entry) {
    return row >= 1 && row < grid.Rows() && grid.TextMatrix(row, ColName) == entry.name &&
           grid.TextMatrix(row, ColLatitude) == entry.latitude &&
           grid.TextMatrix(row, ColLongitude) == entry.longitude;
}

// Deletes the rows (ascending, each held by the entry of the same index)
// that still hold their point, in one pass over the page; returns how many
// went. Column 0 keeps its numbers.
int DeleteRows(Grid& grid, const std::vector<int>& rows, const DuplicateEntries& entries) {
    std::vector<bool> gone(static_cast<std::size_t>(grid.Rows()), false);
    int count = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (RowHolds(grid, rows[i], entries[i]) && !gone[static_cast<std::size_t>(rows[i])]) {
            gone[static_cast<std::size_t>(rows[i])] = true;
            ++count;
        }
    if (count == 0)
        return 0;
    int to = 1;
    for (int from = 1; from < grid.Rows(); ++from) {
        if (gone[static_cast<std::size_t>(from)])
            continue;
        if (to != from)
            for (int col = 1; col < grid.Cols(); ++col)
                grid.setTextMatrix(to, col, grid.TextMatrix(from, col));
        ++to;
    }
    grid.setRows(to);
    return count;
}

} // namespace

std::vector<DuplicateEntries> DuplicatesController::find(bool allPages,
                                                         const DuplicateRule& rule) const {
    const int current = pages_.currentPageIndex();
    const int first = allPages ? pages_.page() * TabStrip::kTabCount : current;
    const int last = allPages ? first + TabStrip::kTabCount - 1 : current;
    Searched searched;
    for (int page = first; page <= last; ++page) {
        PointList points = page == current
                               ? PointsOfGrid(controls_.grid)
                               : ReadPageFile(PageFilePath(pages_.context().programFolder(), page))
                                     .valueOr({})
                                     .points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            searched.places.emplace_back(page, static_cast<int>(i) + 1);
            searched.points.push_back(std::move(points[i]));
        }
    }
    std::vector<DuplicateEntries> groups;
    for (const DuplicateGroup& group : FindDuplicateGroups(searched.points, rule)) {
        DuplicateEntries entries;
        for (const std::size_t i : group) {
            const Point& point = searched.points[i];
            entries.push_back({searched.places[i].first, searched.places[i].second, point.name,
                               point.latitude, point.longitude});
        }
        groups.push_back(std::move(entries));
    }
    return groups;
}

int DuplicatesController::removeAllBut(const std::vector<DuplicateEntries>& groups,
                                       const std::vector<int>& keep) {
    pages_.finishCellEdit();
    // The entries to remove, page by page, in row order.
    std::map<int, std::map<int, DuplicateEntry>> byPage;
    for (std::size_t g = 0; g < groups.size() && g < keep.size(); ++g) {
        const int kept = keep[g];
        if (kept < 0 || kept >= static_cast<int>(groups[g].size()))
            continue;
        for (std::size_t e = 0; e < groups[g].size(); ++e)
            if (static_cast<int>(e) != kept)
                byPage[groups[g][e].page][groups[g][e].row] = groups[g][e];
    }
    int removed = 0;
    for (const auto& [page, rows] : byPage) {
        std::vector<int> numbers;
        DuplicateEntries entries;
        for (const auto& [row, entry] : rows) {
            numbers.push_back(row);
            entries.push_back(entry);
        }
        removed += page == pages_.currentPageIndex() ? removeFromCurrentPage(page, numbers, entries)
                                                     : removeFromOtherPage(page, numbers, entries);
    }
    if (!byPage.empty())
        controls_.StatusText.setCaption(DuplicatesRemovedText(removed));
    return removed;
}

int DuplicatesController::removeFromCurrentPage(int page, const std::vector<int>& rows,
                                                const DuplicateEntries& entries) {
    pages_.history().keepBackup(page);
    PageStep step(pages_.history(), kStepRemoveDuplicates);
    Grid& grid = controls_.grid;
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const int removed = DeleteRows(grid, rows, entries);
    grid.setRow(std::min(std::max(grid.Row(), 1), grid.Rows() - 1));
    grid.setRedraw(redraw);
    if (removed > 0)
        pages_.savePage(page);
    return removed;
}

int DuplicatesController::removeFromOtherPage(int page, const std::vector<int>& rows,
                                              const DuplicateEntries& entries) {
    const QString path = PageFilePath(pages_.context().programFolder(), page);
    Grid loaded(1, controls_.grid.Cols());
    const Result<PointFileLoaded> read = LoadPointFile(loaded, ReplaceRows, path);
    if (!read) {
        pages_.context().dialogs().messageBox(read.errorText());
        return 0;
    }
    const QString caption =
        CaptionWithoutMarker(controls_.tabs.TabCaption(page - pages_.page() * TabStrip::kTabCount));
    PageSnapshot before = TakePageSnapshot(loaded, caption, true);
    const int removed = DeleteRows(loaded, rows, entries);
    if (removed == 0)
        return 0;
    pages_.history().keepBackup(page);
    const Status saved = SavePageFile(loaded, path);
    if (!saved) {
        pages_.context().dialogs().messageBox(PageNotSavedText(page, saved.errorText()));
        return 0;
    }
    pages_.history().record(page, kStepRemoveDuplicates, std::move(before),
                            TakePageSnapshot(loaded, caption, true));
    return removed;
}

void DuplicatesController::menuClicked() {
    pages_.finishCellEdit();
    if (!openDialog) {
        pages_.context().showNotice(QStringLiteral("重複の一覧を表示できません。"));
        return;
    }
    openDialog();
    showGroups({});
}

void DuplicatesController::showGroups(const std::vector<DuplicateEntries>& groups) {
    if (groupsShown)
        groupsShown(groups);
}

} // namespace pinwright
