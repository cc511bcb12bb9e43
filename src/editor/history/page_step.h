// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/history/page_snapshot.h"

#include <QString>

namespace pinwright {

class HistoryController;

// One undoable change of the current page, from its construction to its end
// of scope: it takes the page as it is when made and, when it goes, records
// a step of that name in the page's history if the rows or the caption
// changed. Made after an open cell editor has been stored and ended after
// the page was saved, so that both ends equal the page file.
class PageStep {
public:
    PageStep(HistoryController& history, QString name);
    ~PageStep();
    PageStep(const PageStep&) = delete;
    PageStep& operator=(const PageStep&) = delete;

private:
    HistoryController& history_;
    int pageIndex_;
    QString name_;
    PageSnapshot before_;
};

} // namespace pinwright
