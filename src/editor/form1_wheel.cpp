#include "editor/form1.h"
#include "editor/grid_wheel.h"

namespace pinwright {

void Form1::wireGridWheel() {
    hookGridWheel = [this] { return HookGridWheel(MSFlexGrid1); };
    unhookGridWheel = [this] { return UnhookGridWheel(MSFlexGrid1); };
}

} // namespace pinwright
