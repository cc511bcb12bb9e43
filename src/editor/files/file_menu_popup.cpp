// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/file_menu_popup.h"

namespace pinwright {

// Caption i must describe the command at index i of the actions, which choose runs.
QStringList FileMenuPopup::ButtonCaptions() {
    return {QStringLiteral("ファイルを指定して新規読み込み"),
            QStringLiteral("ファイルを指定して追加読み込み"),
            QStringLiteral("DiNAVI形式で書き出し(RegisteredInfo.bin)"),
            QStringLiteral("BZN-350形式で書出(FavList.txt)")};
}

void FileMenuPopup::choose(int index) {
    if (index < 0 || index >= kButtonCount)
        return;
    // Calling an empty std::function would throw, so a button without an action does nothing.
    if (const auto& action = actions_[static_cast<std::size_t>(index)])
        action();
}

} // namespace pinwright
