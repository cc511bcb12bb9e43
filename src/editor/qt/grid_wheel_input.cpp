#include "editor/qt/grid_wheel_input.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace pinwright {

namespace {

constexpr int kWheelNotch = 120;

// Key and button state of a wheel message's low word.
enum : std::uint16_t {
    kMkLButton = 0x0001,
    kMkRButton = 0x0002,
    kMkShift = 0x0004,
    kMkControl = 0x0008,
    kMkMButton = 0x0010,
};

std::uint16_t KeyState(const QWheelEvent& event) {
    std::uint16_t state = 0;
    if (event.buttons() & Qt::LeftButton)
        state |= kMkLButton;
    if (event.buttons() & Qt::RightButton)
        state |= kMkRButton;
    if (event.buttons() & Qt::MiddleButton)
        state |= kMkMButton;
    if (event.modifiers() & Qt::ShiftModifier)
        state |= kMkShift;
    if (event.modifiers() & Qt::ControlModifier)
        state |= kMkControl;
    return state;
}

std::uint16_t Word(int value) {
    return static_cast<std::uint16_t>(
        static_cast<std::int16_t>(std::clamp(value, int{std::numeric_limits<std::int16_t>::min()},
                                             int{std::numeric_limits<std::int16_t>::max()})));
}

} // namespace

std::function<bool(QWheelEvent*)> MakeGridWheelHandler(WindowHandle window) {
    return [window, pending = 0](QWheelEvent* event) mutable {
        const int delta = event->angleDelta().y();
        if (delta == 0)
            return false;
        if ((pending > 0) != (delta > 0))
            pending = 0; // the wheel turned back
        pending += delta;
        event->accept();
        if (std::abs(pending) < kWheelNotch)
            return true;
        const QPoint where = event->globalPosition().toPoint();
        const WParam wParam = MakeWParam(KeyState(*event), Word(pending));
        pending = 0;
        SendMessageA(window, kWmMouseWheel, wParam, MakeLParam(Word(where.x()), Word(where.y())));
        return true;
    };
}

} // namespace pinwright
