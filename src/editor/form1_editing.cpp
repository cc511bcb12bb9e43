#include "editor/form1.h"

namespace pinwright {

// Cell editing in place: the row editing controller acts.

void Form1::BeginCellEdit() {
    rows_.BeginCellEdit();
}
void Form1::CommitCellEdit() {
    rows_.CommitCellEdit();
}
void Form1::CommitCellEdit(bool thenMoveDown) {
    rows_.CommitCellEdit(thenMoveDown);
}
void Form1::EndCellEdit() {
    rows_.EndCellEdit();
}
void Form1::Text1_KeyPress(int keyAscii) {
    rows_.cellEditorKeyPress(keyAscii);
}
void Form1::MSFlexGrid1_KeyPress(int keyAscii) {
    rows_.gridKeyPress(keyAscii);
}
void Form1::MSFlexGrid1_RowColChange() {
    rows_.gridRowColChange();
}
void Form1::MSFlexGrid1_MouseUp(int button) {
    rows_.gridMouseUp(button);
}
void Form1::Text2_Click() {
    rows_.pasteBoxClick();
}

} // namespace pinwright
