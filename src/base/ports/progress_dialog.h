// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// A dialog that shows how far a long task has come, "k/n" with a bar, and
// a "中止" button. It does not block: the caller keeps the window's events
// running and asks cancelRequested() between its steps.
class ProgressDialog {
public:
    virtual ~ProgressDialog() = default;
    // Shows the dialog for a task of `steps` steps, none done yet.
    virtual void open(const QString& title, int steps) = 0;
    // `done` steps are finished; `text` says what happens now.
    virtual void setProgress(int done, const QString& text) = 0;
    // True once the user pressed "中止" or closed the dialog.
    virtual bool cancelRequested() const = 0;
    virtual void close() = 0;
};

} // namespace pinwright
