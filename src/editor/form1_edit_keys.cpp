#include "editor/form1.h"

#include <algorithm>

namespace pinwright {

void Form1::BeginCellEditTyping(const QString& typed) {
    BeginCellEdit();
    if (!Text1.Visible())
        return;
    // The typed character replaces the text; the caret stays after it.
    Text1.setText(typed);
    Text1.setSelection(static_cast<int>(typed.size()), 0);
}

void Form1::CancelCellEdit() {
    if (!Text1.Visible())
        return;
    // Hidden first: the focus loss that hiding causes then stores nothing.
    Text1.setVisible(false);
    MSFlexGrid1.SetFocus();
}

void Form1::MoveToCellBelow() {
    Grid& grid = MSFlexGrid1;
    const int below = grid.Row() + 1;
    if (grid.Row() < 1 || below >= grid.Rows())
        return;
    const int col = grid.Col();
    grid.setRow(below);
    grid.setCol(col);
    grid.setRowSel(below);
    grid.setColSel(col);
    if (!grid.RowIsVisible(below))
        grid.setTopRow(std::max(1, below - grid.visibleRowCount() + 1));
}

void Form1::StepPage(int step) {
    constexpr int count = TabStrip::kTabCount;
    ShowPage(((SSTab1.Tab() + step) % count + count) % count);
}

void Form1::ShowPage(int tab) {
    if (tab < 0 || tab >= TabStrip::kTabCount || tab == SSTab1.Tab())
        return;
    SSTab1_MouseDown(TabStrip::LeftButton);
    SSTab1.setTab(tab);
    SSTab1_MouseUp(TabStrip::LeftButton);
}

} // namespace pinwright
