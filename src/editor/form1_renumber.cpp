#include "editor/form1.h"
#include "editor/page_step.h"

namespace pinwright {

void Form1::RenumberNames(RenumberMode mode) {
    EndCellEdit();
    KeepPageBackup(currentPageIndex());
    PageStep step(*this, mode == RenumberMode::Add ? QStringLiteral("連番をつける")
                                                   : QStringLiteral("連番を消す"));
    RenumberGridNames(MSFlexGrid1, mode);
    Tmpsave(currentPageIndex());
}

} // namespace pinwright
