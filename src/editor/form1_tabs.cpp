#include "editor/form1.h"

namespace pinwright {

// The tab strip's events and its pop-up menu: the pages controller acts.

void Form1::SSTab1_MouseDown(int button) {
    pages_.tabMouseDown(button);
}
void Form1::SSTab1_MouseUp(int button) {
    pages_.tabMouseUp(button);
}
void Form1::menu_sstab_clear_Click() {
    pages_.clearPage();
}
void Form1::menu_sstab_name_Click() {
    pages_.namePage();
}

} // namespace pinwright
