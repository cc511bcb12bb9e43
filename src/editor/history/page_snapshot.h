// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/grid.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace pinwright {

// One page as an undo step needs it: the texts of its data rows (columns 1
// and up, row after row), where the user was (current cell, selection, top
// row), its tab's caption and whether its page file existed. The texts are
// shared between snapshots that hold the same rows, and with the grid's own
// cells (QString shares its characters), so a snapshot costs little more
// than one pointer per cell.
struct PageSnapshot {
    std::shared_ptr<const std::vector<QString>> cells;
    int columns = 0; // texts per row: the grid's columns less column 0
    int row = 0;
    int col = 0;
    int rowSel = 0;
    int colSel = 0;
    int topRow = 1;
    QString caption;        // the tab's caption without the page marker
    bool fileExists = true; // false: the page file did not exist yet

    int dataRows() const;
    // Same rows and caption; where the user was does not count.
    bool sameContent(const PageSnapshot& other) const;
    // A generous estimate of the memory its rows hold, in bytes.
    std::size_t approximateBytes() const;
};

PageSnapshot TakePageSnapshot(const Grid& grid, const QString& caption, bool fileExists);

// Puts the snapshot's rows into the grid (column 0 numbered anew) and moves
// the current cell, the selection and the scroll position back to where
// they were. The view is refreshed once.
void RestorePageRows(Grid& grid, const PageSnapshot& snapshot);

} // namespace pinwright
