#include "editor/cell_commit.h"
#include "editor/form1.h"
#include "editor/grid_tooltip.h"
#include "editor/model/point_record.h"
#include "editor/page_step.h"

namespace pinwright {

namespace {

constexpr int kEditorExtraHeight = 20;
constexpr int kEnterKey = 13;
constexpr int kEscapeKey = 27;

// A key press that types a character of any script (not Enter, Tab or
// another control key).
bool IsTypedCharacter(int keyAscii) {
    return keyAscii >= 0x20 && keyAscii <= 0xFFFF &&
           QChar(static_cast<char16_t>(keyAscii)).isPrint();
}

} // namespace

void Form1::BeginCellEdit() {
    EndCellEdit();
    Grid& grid = MSFlexGrid1;
    // The header and the row numbers are not edited.
    if (grid.Row() == 0 || grid.Col() < grid.FixedCols())
        return;
    const QString text = grid.Text();
    Text1.setVisible(true);
    Text1.setText(text);
    Text1.move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth(),
               grid.CellHeight() + kEditorExtraHeight);
    Text1.SetFocus();
    Text1.setSelection(0, static_cast<int>(text.size()));
    EditCol = static_cast<std::int16_t>(grid.Col());
    EditRow = static_cast<std::int16_t>(grid.Row());
}

void Form1::CommitCellEdit() {
    CommitCellEdit(false);
}

void Form1::CommitCellEdit(bool thenMoveDown) {
    // A second way out of the same edit (Enter, then the focus loss that
    // hiding the editor causes) finds it closed and stores nothing again.
    if (!Text1.Visible())
        return;
    Text1.setVisible(false);
    Grid& grid = MSFlexGrid1;
    const Result<QString> committed =
        CommittedCellText(EditCol, Text1.Text(), grid.TextMatrix(EditRow, EditCol), DefaultSymbol,
                          ports_.clock.now().date().year());
    grid.SetFocus();
    // A refused text leaves the cell, and so the page, as it was.
    if (!committed) {
        ports_.dialogs.messageBox(committed.errorText());
        return;
    }
    PageStep step(*this, QStringLiteral("セルの編集"));
    grid.setTextMatrix(EditRow, EditCol, committed.value());
    Tmpsave(currentPageIndex());
    if (thenMoveDown)
        MoveToCellBelow();
}

void Form1::EndCellEdit() {
    if (Text1.Visible())
        CommitCellEdit();
}

void Form1::Text1_KeyPress(int keyAscii) {
    if (keyAscii == kEnterKey)
        CommitCellEdit(true);
    else if (keyAscii == kEscapeKey)
        CancelCellEdit();
}

void Form1::MSFlexGrid1_KeyPress(int keyAscii) {
    if (keyAscii == kEnterKey)
        BeginCellEdit();
    else if (IsTypedCharacter(keyAscii))
        BeginCellEditTyping(QString(QChar(static_cast<char16_t>(keyAscii))));
}

void Form1::MSFlexGrid1_RowColChange() {
    const Grid& grid = MSFlexGrid1;
    const int row = grid.Row();
    MSFlexGrid1.setToolTipText(GridToolTipText(grid.TextMatrix(row, ColName),
                                               grid.TextMatrix(row, ColLatitude),
                                               grid.TextMatrix(row, ColLongitude)));
}

void Form1::MSFlexGrid1_MouseUp(int button) {
    MSFlexGrid1_RowColChange();
    if (button == Grid::RightButton)
        menu_grid.PopupMenu();
}

void Form1::Text2_Click() {
    Text2.setSelection(0, static_cast<int>(Text2.Text().size()));
}

} // namespace pinwright
