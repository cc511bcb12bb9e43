#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pinwright {

// A small window-message layer of our own, shaped like the platform's: a
// window has one replaceable procedure that receives every message sent to
// it, named properties that hold one integer handle each, and scroll bars
// that answer a scroll-information query. The grid's wheel scrolling is
// built on it so that it runs, and is tested, without a display; the Qt view
// turns its input into messages for it.

class NativeWindow;
using WindowHandle = NativeWindow*;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
using MessageId = std::uint32_t;
// A window procedure, also stored as an integer (SetWindowLongA, properties).
using WindowProc = LResult (*)(WindowHandle window, MessageId message, WParam wParam,
                               LParam lParam);
using LongPtr = std::intptr_t;

// Messages and codes, with the platform's values.
inline constexpr MessageId kWmVScroll = 0x0115;
inline constexpr MessageId kWmMouseWheel = 0x020A;
inline constexpr int kSbLineUp = 0;
inline constexpr int kSbLineDown = 1;
inline constexpr int kSbVert = 1;
inline constexpr int kGwlWndProc = -4;
inline constexpr int kGwlUserData = -21;
inline constexpr std::uint32_t kSifRange = 0x01;
inline constexpr std::uint32_t kSifPage = 0x02;
inline constexpr std::uint32_t kSifPos = 0x04;
inline constexpr std::uint32_t kSifTrackPos = 0x10;
inline constexpr std::uint32_t kSifAll = kSifRange | kSifPage | kSifPos | kSifTrackPos; // 23

// The scroll-information record: size, mask, range, page, position and
// track position, 28 bytes as the platform lays it out.
struct ScrollInfo {
    std::uint32_t cbSize = 0;
    std::uint32_t fMask = 0;
    std::int32_t nMin = 0;
    std::int32_t nMax = 0;
    std::uint32_t nPage = 0;
    std::int32_t nPos = 0;
    std::int32_t nTrackPos = 0;
};
static_assert(sizeof(ScrollInfo) == 28);

// The word halves of a message parameter.
inline constexpr WParam MakeWParam(std::uint16_t low, std::uint16_t high) {
    return static_cast<WParam>(low) | (static_cast<WParam>(high) << 16);
}
inline constexpr LParam MakeLParam(std::uint16_t low, std::uint16_t high) {
    return static_cast<LParam>(static_cast<std::uint32_t>(low) |
                               (static_cast<std::uint32_t>(high) << 16));
}
inline constexpr std::uint16_t LowWord(WParam value) {
    return static_cast<std::uint16_t>(value & 0xFFFFu);
}

// One window. Its owner gives it a procedure and, when it has scroll bars,
// the function that reports them.
class NativeWindow {
public:
    explicit NativeWindow(WindowProc procedure, LongPtr userData = 0)
        : procedure_(procedure), userData_(userData) {}
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    // The scroll bar `bar` (kSbVert) as range, page and position; nothing
    // while the window shows no such bar.
    std::function<std::optional<ScrollInfo>(int bar)> scrollBar;

private:
    friend LongPtr SetWindowLongA(WindowHandle, int, LongPtr);
    friend LongPtr GetWindowLongA(WindowHandle, int);
    friend bool SetPropA(WindowHandle, const char*, LongPtr);
    friend LongPtr GetPropA(WindowHandle, const char*);
    friend LResult SendMessageA(WindowHandle, MessageId, WParam, LParam);
    friend bool GetScrollInfo(WindowHandle, int, ScrollInfo*);

    WindowProc procedure_;
    LongPtr userData_;
    std::map<std::string, LongPtr> properties_; // names compared without case
};

// The procedure as the integer that SetWindowLongA and properties hold.
LongPtr ProcToLong(WindowProc procedure);
WindowProc LongToProc(LongPtr value);

// Replaces the value at `index` (kGwlWndProc: the window procedure,
// kGwlUserData: the owner's value) and returns the previous one; 0 on
// failure (no window, an unknown index, a null procedure).
LongPtr SetWindowLongA(WindowHandle window, int index, LongPtr value);
LongPtr GetWindowLongA(WindowHandle window, int index);

// Stores `data` under `name` (false without a window, a name or data);
// reads it back, 0 when not set.
bool SetPropA(WindowHandle window, const char* name, LongPtr data);
LongPtr GetPropA(WindowHandle window, const char* name);

// Passes a message to `procedure`; 0 when there is none.
LResult CallWindowProcA(WindowProc procedure, WindowHandle window, MessageId message, WParam wParam,
                        LParam lParam);
// Delivers a message to the window's current procedure and returns its
// result; 0 without a window.
LResult SendMessageA(WindowHandle window, MessageId message, WParam wParam, LParam lParam);

// Fills the fields of `info` that its mask asks for from the scroll bar
// `bar`. False when the window has no such bar, or the record's size or mask
// is not valid.
bool GetScrollInfo(WindowHandle window, int bar, ScrollInfo* info);

} // namespace pinwright
