// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAccessibleEvent;

namespace pinwright {

// Where the editor's own accessibility events go (the names of labels that
// change, the grid's current cell): Qt's accessibility bridge, to the screen
// reader, unless replaced (a test records them there; the bridge is off on
// the offscreen platform).
using AccessibleEventSink = std::function<void(QAccessibleEvent*)>;
void SetAccessibleEventSink(AccessibleEventSink sink);
void ResetAccessibleEventSink();

// Sends the event where the sink says.
void SendAccessibleEvent(QAccessibleEvent* event);

} // namespace pinwright
