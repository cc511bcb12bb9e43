#include "editor/form1.h"

namespace pinwright {

// The row buttons, the grid's pop-up menu and its shortcuts: the row
// editing controller acts.

void Form1::Command9_Click(int index) {
    rows_.rowButton(index);
}
void Form1::Command2_Click() {
    rows_.appendBlankRow();
}
void Form1::menu_grid_cut_Click() {
    rows_.cutRows();
}
void Form1::menu_grid_copy_Click() {
    rows_.copyRows();
}
void Form1::menu_grid_paste_Click() {
    rows_.pasteRows();
}
void Form1::menu_grid_delete_Click() {
    rows_.deleteRows();
}
bool Form1::MSFlexGrid1_KeyDown(int keyCode, int shift) {
    return rows_.gridKeyDown(keyCode, shift);
}

} // namespace pinwright
