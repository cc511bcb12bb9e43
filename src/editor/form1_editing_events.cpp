#include "editor/form1.h"

namespace pinwright {

// The control events of cell editing, row operations, tabs, numbering and
// the wheel.
void Form1::wireEditingEvents() {
    Grid& grid = MSFlexGrid1;
    grid.onDblClick = [this] { BeginCellEdit(); };
    grid.onKeyPress = [this](int keyAscii) { MSFlexGrid1_KeyPress(keyAscii); };
    grid.onKeyDown = [this](int keyCode, int shift) { return MSFlexGrid1_KeyDown(keyCode, shift); };
    grid.onRowColChange = [this] { MSFlexGrid1_RowColChange(); };
    grid.onMouseUp = [this](int button) { MSFlexGrid1_MouseUp(button); };
    Text1.onKeyPress = [this](int keyAscii) { Text1_KeyPress(keyAscii); };
    Text1.onLostFocus = [this] { CommitCellEdit(); };
    Text2.onClick = [this] { Text2_Click(); };
    Text2.onDblClick = [this] { Text2_Click(); };

    for (int index = 0; index < static_cast<int>(Command9.size()); ++index)
        Command9[static_cast<std::size_t>(index)].onClick = [this, index] {
            Command9_Click(index);
        };
    Command2.onClick = [this] { Command2_Click(); };
    menu_grid.item(QStringLiteral("menu_grid_cut"))->onClick = [this] { menu_grid_cut_Click(); };
    menu_grid.item(QStringLiteral("menu_grid_copy"))->onClick = [this] { menu_grid_copy_Click(); };
    menu_grid.item(QStringLiteral("menu_grid_paste"))->onClick = [this] {
        menu_grid_paste_Click();
    };
    menu_grid.item(QStringLiteral("menu_grid_delete"))->onClick = [this] {
        menu_grid_delete_Click();
    };

    SSTab1.onMouseDown = [this](int button) { SSTab1_MouseDown(button); };
    SSTab1.onMouseUp = [this](int button) { SSTab1_MouseUp(button); };
    menu_sstab.item(QStringLiteral("menu_sstab_clear"))->onClick = [this] {
        menu_sstab_clear_Click();
    };
    menu_sstab.item(QStringLiteral("menu_sstab_name"))->onClick = [this] {
        menu_sstab_name_Click();
    };

    Command12.onClick = [this] { RenumberNames(RenumberMode::Add); };
    Command13.onClick = [this] { RenumberNames(RenumberMode::Remove); };
    menurenban.item(QStringLiteral("menurenban_add"))->onClick = [this] {
        RenumberNames(RenumberMode::Add);
    };
    menurenban.item(QStringLiteral("menurenban_remove"))->onClick = [this] {
        RenumberNames(RenumberMode::Remove);
    };

    wireGridWheel();
}

} // namespace pinwright
