#include "editor/grid_wheel.h"

namespace pinwright {

namespace {

// The signed high word of wParam, as wParam read as a signed 32-bit number
// divided by 65536 and truncated toward zero: only its sign is used.
int WheelDelta(WParam wParam) {
    const auto asSigned = static_cast<std::int32_t>(static_cast<std::uint32_t>(wParam));
    return asSigned / 65536;
}

bool HasVerticalScrollBar(WindowHandle window) {
    ScrollInfo info;
    info.cbSize = sizeof(ScrollInfo);
    info.fMask = kSifAll;
    return GetScrollInfo(window, kSbVert, &info);
}

} // namespace

bool HookGridWheel(WindowHandle window) {
    if (!window)
        return false;
    if (GetWindowLongA(window, kGwlWndProc) == ProcToLong(&GridWheelProc))
        return true;
    const LongPtr previous = SetWindowLongA(window, kGwlWndProc, ProcToLong(&GridWheelProc));
    if (previous == 0)
        return false;
    return SetPropA(window, kGridDefProcProperty, previous);
}

bool UnhookGridWheel(WindowHandle window) {
    if (!window)
        return false;
    const LongPtr kept = GetPropA(window, kGridDefProcProperty);
    if (kept == 0)
        return true;
    return SetWindowLongA(window, kGwlWndProc, kept) != 0;
}

LResult GridWheelProc(WindowHandle window, MessageId message, WParam wParam, LParam lParam) {
    if (message == kWmMouseWheel && HasVerticalScrollBar(window)) {
        const int request = WheelDelta(wParam) > 0 ? kSbLineUp : kSbLineDown;
        SendMessageA(window, kWmVScroll, static_cast<WParam>(request), 0);
    }
    const LongPtr kept = GetPropA(window, kGridDefProcProperty);
    if (kept == 0)
        return 0;
    return CallWindowProcA(LongToProc(kept), window, message, wParam, lParam);
}

} // namespace pinwright
