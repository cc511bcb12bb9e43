#include "editor/window_messages.h"

#include <cctype>

namespace pinwright {

namespace {

std::string PropertyKey(const char* name) {
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

LongPtr ProcToLong(WindowProc procedure) {
    return reinterpret_cast<LongPtr>(procedure);
}

WindowProc LongToProc(LongPtr value) {
    return reinterpret_cast<WindowProc>(value);
}

LongPtr SetWindowLongA(WindowHandle window, int index, LongPtr value) {
    if (!window)
        return 0;
    LongPtr previous = 0;
    switch (index) {
    case kGwlWndProc:
        if (value == 0)
            return 0;
        previous = ProcToLong(window->procedure_);
        window->procedure_ = LongToProc(value);
        return previous;
    case kGwlUserData:
        previous = window->userData_;
        window->userData_ = value;
        return previous;
    default:
        return 0;
    }
}

LongPtr GetWindowLongA(WindowHandle window, int index) {
    if (!window)
        return 0;
    switch (index) {
    case kGwlWndProc:
        return ProcToLong(window->procedure_);
    case kGwlUserData:
        return window->userData_;
    default:
        return 0;
    }
}

bool SetPropA(WindowHandle window, const char* name, LongPtr data) {
    if (!window || !name || !*name || data == 0)
        return false;
    window->properties_[PropertyKey(name)] = data;
    return true;
}

LongPtr GetPropA(WindowHandle window, const char* name) {
    if (!window || !name)
        return 0;
    const auto found = window->properties_.find(PropertyKey(name));
    return found == window->properties_.end() ? 0 : found->second;
}

LResult CallWindowProcA(WindowProc procedure, WindowHandle window, MessageId message, WParam wParam,
                        LParam lParam) {
    if (!procedure)
        return 0;
    return procedure(window, message, wParam, lParam);
}

LResult SendMessageA(WindowHandle window, MessageId message, WParam wParam, LParam lParam) {
    if (!window)
        return 0;
    return CallWindowProcA(window->procedure_, window, message, wParam, lParam);
}

bool GetScrollInfo(WindowHandle window, int bar, ScrollInfo* info) {
    if (!window || !info || info->cbSize != sizeof(ScrollInfo) || (info->fMask & kSifAll) == 0)
        return false;
    if (!window->scrollBar)
        return false;
    const std::optional<ScrollInfo> state = window->scrollBar(bar);
    if (!state)
        return false;
    if (info->fMask & kSifRange) {
        info->nMin = state->nMin;
        info->nMax = state->nMax;
    }
    if (info->fMask & kSifPage)
        info->nPage = state->nPage;
    if (info->fMask & kSifPos)
        info->nPos = state->nPos;
    if (info->fMask & kSifTrackPos)
        info->nTrackPos = state->nTrackPos;
    return true;
}

} // namespace pinwright
