#pragma once

#include "editor/window_messages.h"

#include <QWheelEvent>
#include <functional>

namespace pinwright {

// Turns the grid view's wheel events into wheel messages for the grid's
// window, whose procedure decides what they do. A classic wheel sends one
// message per notch (a delta of 120); finer devices send one each time their
// small steps add up to a notch in one direction. Events without a vertical
// delta are not taken.
std::function<bool(QWheelEvent*)> MakeGridWheelHandler(WindowHandle window);

} // namespace pinwright
