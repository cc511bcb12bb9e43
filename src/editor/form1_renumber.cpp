#include "editor/form1.h"

namespace pinwright {

void Form1::RenumberNames(RenumberMode mode) {
    pages_.RenumberNames(mode);
}

} // namespace pinwright
