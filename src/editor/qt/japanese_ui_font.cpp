// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/japanese_ui_font.h"

namespace pinwright {

QStringList JapaneseUiFamilies() {
#ifdef _WIN32
    // Yu Gothic UI from Windows 8.1 on; Meiryo on older systems and wine.
    return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo"),
            QStringLiteral("Noto Sans CJK JP")};
#else
    return {QStringLiteral("Noto Sans CJK JP")};
#endif
}

} // namespace pinwright
