#include "editor/form1.h"

namespace pinwright {

void Form1::BeginCellEditTyping(const QString& typed) {
    rows_.BeginCellEditTyping(typed);
}
void Form1::CancelCellEdit() {
    rows_.CancelCellEdit();
}
void Form1::MoveToCellBelow() {
    rows_.MoveToCellBelow();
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
