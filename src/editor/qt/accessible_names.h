// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace pinwright {

// Gives the controls of one of the editor's windows (the main window, the
// drive dialog, the file popup, the message dialog, the
// progress dialog) their accessible names and descriptions in Japanese, for
// screen readers: by the window's and the control's object names (and the
// index of a control array) from a table, the menus included. A button the
// table does not know is named by its caption, an editable list's text
// field and drop-down list after the list. Run it once the window's
// controls exist.
void ApplyAccessibleNames(QWidget* window);

} // namespace pinwright
