// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/history/page_snapshot.h"

#include <QString>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>

namespace pinwright {

// The undo and redo history of the pages, kept apart per page index so that
// each page keeps its own steps across tab switches. A step is a named
// change of one page, held as the page before and after it; a change that
// touches several pages is recorded once for each of them.
//
// Memory is bounded twice: each page keeps its last stepsPerPage steps, and
// when the steps of all pages together hold more than maxBytes, the oldest
// steps of the page with the most steps go first. The defaults keep at
// least 100 steps of pages of a few thousand points.
class UndoHistory {
public:
    struct Limits {
        std::size_t stepsPerPage = 200;
        std::size_t maxBytes = std::size_t{512} << 20;
    };

    UndoHistory() : UndoHistory(Limits{}) {}
    explicit UndoHistory(Limits limits) : limits_(limits) {}

    // Records a finished change. A step whose page content did not change is
    // not recorded. A new step drops the page's redo steps.
    void record(int page, const QString& name, PageSnapshot before, PageSnapshot after);

    bool canUndo(int page) const;
    bool canRedo(int page) const;
    // Name of the step an undo or redo would take back or repeat; empty
    // when there is none.
    QString undoName(int page) const;
    QString redoName(int page) const;
    int undoCount(int page) const;
    int redoCount(int page) const;

    // The page as it was before the last step, which moves to the redo
    // side; nothing when there is no step.
    std::optional<PageSnapshot> undo(int page);
    // The page as it was after the step last undone, which moves back to
    // the undo side.
    std::optional<PageSnapshot> redo(int page);

    std::size_t approximateBytes() const { return bytes_; }

private:
    struct Step {
        QString name;
        PageSnapshot before;
        PageSnapshot after;
        std::size_t bytes = 0;
    };
    struct PageSteps {
        std::deque<Step> done;
        std::deque<Step> undone;
    };

    static std::size_t bytesOf(const Step& step);
    void dropOldest(PageSteps& steps);
    void keepWithinLimits(int page);

    Limits limits_;
    std::map<int, PageSteps> pages_;
    std::size_t bytes_ = 0;
};

} // namespace pinwright
