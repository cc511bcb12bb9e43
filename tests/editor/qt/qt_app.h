// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace pinwright::testing {

// The one QApplication of a view test program.
inline void EnsureQApplication() {
    static int argc = 1;
    static char name[] = "pinwright_view_test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

} // namespace pinwright::testing
