// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace pinwright {

// The file popup ("FileMenu"): four buttons stacked top to bottom,
// each running one file command of the main window. The dialog shows the
// captions, forwards a press here and closes once the command has returned.
class FileMenuPopup {
public:
    static constexpr int kButtonCount = 4;
    using Actions = std::array<std::function<void()>, kButtonCount>;

    static QString Caption() { return QStringLiteral("FileMenu"); }
    // Button captions by index: read as new, read in addition, the DiNAVI
    // export, the BZN-350 export.
    static QStringList ButtonCaptions();

    explicit FileMenuPopup(Actions actions) : actions_(std::move(actions)) {}

    // A click on button `index` of the popup.
    void choose(int index);

private:
    Actions actions_;
};

} // namespace pinwright
