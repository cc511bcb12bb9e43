// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace pinwright {

// The desktop's clipboard: text the user pastes elsewhere, and text other
// programs left there.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts the text there, marked as the program's own copy.
    virtual void setText(const QString& text) = 0;
    // The clipboard's text; empty when it holds none.
    virtual QString text() const = 0;

    // Whether the desktop tells the program of every copy made in any
    // program, also while its window is in the background. False where it
    // tells only the window that has the focus.
    virtual bool canWatchChanges() const = 0;
    // Whether what the clipboard holds was copied in this program.
    virtual bool holdsOwnCopy() const = 0;
    // Called after each copy to the clipboard, by this program or another
    // (not the mouse selection); none when empty.
    std::function<void()> onChanged;
};

} // namespace pinwright
