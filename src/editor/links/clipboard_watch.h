// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clipboard.h"
#include "editor/context/editor_context.h"
#include "editor/model/controls.h"

#include <QString>
#include <functional>

namespace pinwright {

class MapLinksController;

// "クリップボードを監視" of the "編集" menu: while it is on, every copy made in
// another program that is a site address or an exact coordinate text with
// one point is added as "追加" adds it; a copy with several points adds
// nothing and the status line says why. Off by default, kept in window.ini.
// Where the desktop does not tell a background window of copies, the item
// is disabled and its caption says why.
class ClipboardWatch {
public:
    // Binds the item "clipboardWatchItem" of `editMenu` and the clipboard's
    // change callback.
    ClipboardWatch(EditorContext& context, MapLinksController& mapLinks, Menu& editMenu,
                   Label& statusText);
    ~ClipboardWatch();
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // Whether copies can be watched here at all.
    bool available() const;
    bool watching() const { return watching_; }
    // The menu's choice, kept in window.ini at once. Ignored when not
    // available.
    void setWatching(bool on);
    // A copy was made: takes its point while watching.
    void clipboardChanged();

    // For the view: the item's check mark changed.
    std::function<void()> stateChanged;
    // Set by the view: true while a dialog or a long run holds the window,
    // when a copy must not change the page under it; such copies are left.
    std::function<bool()> windowBusy;

private:
    EditorContext& context_;
    MapLinksController& mapLinks_;
    MenuItem& item_;
    Label& statusText_;
    Clipboard* clipboard_;
    bool watching_ = false;
};

// The item's caption, and the caption that says why it cannot be used.
inline const QString kClipboardWatchCaption = QStringLiteral("クリップボードを監視");

} // namespace pinwright
