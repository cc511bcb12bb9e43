// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/dialogs.h"
#include "editor/context/editor_ports.h"
#include "editor/model/controls.h"

#include <QString>

namespace pinwright {

// What every controller of the main window reaches: the outside effects,
// the program folder, where the window stands (dialogs are placed beside
// it) and the program-wide flags that start-up and the end of the program
// set.
class EditorContext {
public:
    EditorContext(EditorPorts ports, QString programFolder, const WindowState& window);

    EditorPorts& ports() { return ports_; }
    Dialogs& dialogs() { return ports_.dialogs; }
    const QString& programFolder() const { return programFolder_; }

    // A screen position this many twips right of and below the window's
    // top-left corner, where dialogs are placed.
    TwipsPoint besideWindow(int dx, int dy) const;
    // Shows a notice in the message dialog at the window's left and top
    // plus `offset` twips.
    void showNotice(const QString& text, int offset = 2000);

    // False once start-up found that the program folder cannot be written;
    // it said so then, and the failing saves of pages, captions and settings
    // report nothing more.
    bool programFolderWritable = true;
    // True once the program has ended.
    bool ended = false;

private:
    EditorPorts ports_;
    QString programFolder_;
    const WindowState& window_;
};

} // namespace pinwright
