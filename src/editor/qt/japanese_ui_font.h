// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace pinwright {

// The Japanese faces the window asks for, best first, before the system's
// default face: those the platform ships with (Yu Gothic UI and Meiryo on
// Windows, Noto Sans CJK JP on Linux desktops).
QStringList JapaneseUiFamilies();

} // namespace pinwright
