// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace pinwright::testing {

// The one QCoreApplication of a test program without windows that uses Qt
// Network (its threads need the application object to run their events).
inline void EnsureCoreApplication() {
    static int argc = 1;
    static char name[] = "pinwright_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

} // namespace pinwright::testing
