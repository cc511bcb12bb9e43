// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/accessible_events.h"

#include <QAccessible>

namespace pinwright {

namespace {

void ToTheBridge(QAccessibleEvent* event) {
    QAccessible::updateAccessibility(event);
}

AccessibleEventSink& EventSink() {
    static AccessibleEventSink sink = ToTheBridge;
    return sink;
}

} // namespace

void SetAccessibleEventSink(AccessibleEventSink sink) {
    EventSink() = std::move(sink);
}

void ResetAccessibleEventSink() {
    EventSink() = ToTheBridge;
}

void SendAccessibleEvent(QAccessibleEvent* event) {
    EventSink()(event);
}

} // namespace pinwright
