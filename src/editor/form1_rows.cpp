#include "editor/form1.h"
#include "editor/grid_shortcuts.h"
#include "editor/page_step.h"
#include "editor/row_operations.h"

namespace pinwright {

void Form1::Command9_Click(int index) {
    EndCellEdit();
    PageStep step(*this, index == 2 ? QStringLiteral("行の削除") : QStringLiteral("行の移動"));
    bool changed = false;
    switch (index) {
    case 0:
        changed = MoveSelectedRowsUp(MSFlexGrid1);
        break;
    case 1:
        changed = MoveSelectedRowsDown(MSFlexGrid1);
        break;
    case 2:
        changed = DeleteSelectedRows(MSFlexGrid1);
        break;
    default:
        break;
    }
    if (changed)
        Tmpsave(currentPageIndex());
}

void Form1::Command2_Click() {
    EndCellEdit();
    PageStep step(*this, QStringLiteral("空欄追加"));
    AppendBlankPoint(MSFlexGrid1, ports_.clock.now(), DefaultSymbol);
    Tmpsave(currentPageIndex());
}

void Form1::menu_grid_cut_Click() {
    EndCellEdit();
    PageStep step(*this, QStringLiteral("切り取り"));
    if (CutSelectedRows(MSFlexGrid1, RowClipboard)) {
        systemClipboardRows_.put(RowClipboard);
        Tmpsave(currentPageIndex());
    }
}

void Form1::menu_grid_copy_Click() {
    EndCellEdit();
    if (CopySelectedRows(MSFlexGrid1, RowClipboard))
        systemClipboardRows_.put(RowClipboard);
}

void Form1::menu_grid_paste_Click() {
    EndCellEdit();
    PageStep step(*this, QStringLiteral("貼り付け"));
    // Rows copied in a spreadsheet or another program come before the
    // program's own.
    const HeldRows foreign = systemClipboardRows_.foreignRows(ports_.clock.now(), DefaultSymbol);
    if (PasteRows(MSFlexGrid1, foreign.empty() ? RowClipboard : foreign))
        Tmpsave(currentPageIndex());
}

void Form1::menu_grid_delete_Click() {
    Command9_Click(2);
}

bool Form1::MSFlexGrid1_KeyDown(int keyCode, int shift) {
    if (keyCode == kKeyF2 && shift == 0) {
        BeginCellEdit();
        return true;
    }
    const std::optional<GridShortcut> shortcut = GridShortcutFor(keyCode, shift);
    if (!shortcut)
        return false;
    switch (*shortcut) {
    case GridShortcut::Cut:
        menu_grid_cut_Click();
        break;
    case GridShortcut::Copy:
        menu_grid_copy_Click();
        break;
    case GridShortcut::Paste:
        menu_grid_paste_Click();
        break;
    case GridShortcut::Delete:
        menu_grid_delete_Click();
        break;
    case GridShortcut::MoveUp:
        Command9_Click(0);
        break;
    case GridShortcut::MoveDown:
        Command9_Click(1);
        break;
    }
    return true;
}

} // namespace pinwright
