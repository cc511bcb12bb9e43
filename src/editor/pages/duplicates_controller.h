// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/duplicate_finder.h"

#include <QString>
#include <functional>
#include <vector>

namespace pinwright {

class PagesController;
struct WindowControls;

// A point found among duplicates: where it is and what it holds.
struct DuplicateEntry {
    int page = 0; // page index, 0 to 9
    int row = 0;  // grid row, from 1
    QString name;
    QString latitude;
    QString longitude;
    bool operator==(const DuplicateEntry&) const = default;
};
using DuplicateEntries = std::vector<DuplicateEntry>;

// "重複を探す…": finds the points on the current page or on all pages that
// are duplicates of each other (same name near each other, or near each
// other whatever their names), and removes all but the one the user keeps
// of each group. Every page changed is one undoable step of its own, its
// page file kept among the backups first.
class DuplicatesController {
public:
    DuplicatesController(PagesController& pages, WindowControls& controls);
    DuplicatesController(const DuplicatesController&) = delete;
    DuplicatesController& operator=(const DuplicatesController&) = delete;

    // The groups of duplicates, each in page and row order. The current
    // page is searched as the grid shows it, the others as their files hold
    // them.
    std::vector<DuplicateEntries> find(bool allPages, const DuplicateRule& rule) const;

    // Removes from each group every entry but the one at keep[i] (an index
    // into groups[i]; out of range leaves that group alone). An entry whose
    // row no longer holds its point is left where it is. Returns how many
    // rows were removed.
    int removeAllBut(const std::vector<DuplicateEntries>& groups, const std::vector<int>& keep);

    // The menu command: opens the view's dialog, which finds through this
    // controller and removes through it.
    void menuClicked();
    // Installed by the view; without it the command says it cannot show
    // the list. The groups it showed are let go once it has closed.
    std::function<void()> openDialog;

    // The groups the finder lists now, none when it found nothing or has
    // closed: passed on to groupsShown, so that the map shows them too.
    void showGroups(const std::vector<DuplicateEntries>& groups);
    std::function<void(const std::vector<DuplicateEntries>&)> groupsShown;

private:
    int removeFromCurrentPage(int page, const std::vector<int>& rows,
                              const DuplicateEntries& entries);
    int removeFromOtherPage(int page, const std::vector<int>& rows,
                            const DuplicateEntries& entries);

    PagesController& pages_;
    WindowControls& controls_;
};

} // namespace pinwright
