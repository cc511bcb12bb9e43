// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history/page_step.h"

#include "editor/history/history_controller.h"

namespace pinwright {

PageStep::PageStep(HistoryController& history, QString name)
    : history_(history), pageIndex_(history.pages().currentPageIndex()), name_(std::move(name)),
      before_(history.pages().CurrentPageSnapshot()) {}

PageStep::~PageStep() {
    // The page may have been left meanwhile (never by the changes that use
    // a step); then the grid no longer shows it and nothing is recorded.
    if (history_.pages().currentPageIndex() == pageIndex_)
        history_.record(pageIndex_, name_, std::move(before_),
                        history_.pages().CurrentPageSnapshot());
}

} // namespace pinwright
