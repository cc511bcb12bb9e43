#include "editor/form1.h"

namespace pinwright {

void Form1::RenumberNames(RenumberMode mode) {
    EndCellEdit();
    RenumberGridNames(MSFlexGrid1, mode);
    Tmpsave(currentPageIndex());
}

} // namespace pinwright
