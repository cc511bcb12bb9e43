#include "editor/page_step.h"

#include "editor/controllers/pages_controller.h"
#include "editor/form1.h"

namespace pinwright {

PageStep::PageStep(PagesController& pages, QString name)
    : pages_(pages), pageIndex_(pages.currentPageIndex()), name_(std::move(name)),
      before_(pages.CurrentPageSnapshot()) {}

PageStep::PageStep(Form1& form, QString name) : PageStep(form.pages(), std::move(name)) {}

PageStep::~PageStep() {
    // The page may have been left meanwhile (never by the changes that use
    // a step); then the grid no longer shows it and nothing is recorded.
    if (pages_.currentPageIndex() == pageIndex_)
        pages_.RecordPageStep(pageIndex_, name_, std::move(before_), pages_.CurrentPageSnapshot());
}

} // namespace pinwright
