#include "editor/form1.h"
#include "editor/grid_wheel.h"

namespace pinwright {

WindowHandle Form1::MSFlexGrid1_hWnd() {
    return gridWindow_.handle();
}

void Form1::wireGridWheel() {
    hookGridWheel = [this] { return HookGridWheel(MSFlexGrid1_hWnd()); };
    unhookGridWheel = [this] { return UnhookGridWheel(MSFlexGrid1_hWnd()); };
}

} // namespace pinwright
