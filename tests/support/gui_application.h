// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <functional>

namespace pinwright::testing {

// The one QGuiApplication of a test program that draws or waits for the
// network without widgets (offscreen, as the tests run).
inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "pinwright_map_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

// Runs the event loop until `done` holds or `timeoutMs` passed; whether it
// holds.
inline bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace pinwright::testing
