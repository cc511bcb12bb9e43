// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/progress_dialog.h"

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

namespace pinwright {

// The progress of a long task in a QProgressDialog ("MapcodeProgress"): the
// bar shows "k/n", the button "中止". It is not modal, so that the main
// window's close box still works while the task runs.
class QtProgressDialog : public ProgressDialog {
public:
    ~QtProgressDialog() override;

    // The window the dialog belongs to; may be set after construction.
    void setParentWindow(QWidget* window) { parent_ = window; }

    void open(const QString& title, int steps) override;
    void setProgress(int done, const QString& text) override;
    bool cancelRequested() const override;
    void close() override;

    // The dialog while it is shown; null otherwise.
    QProgressDialog* dialog() const { return dialog_; }

private:
    QPointer<QWidget> parent_;
    QPointer<QProgressDialog> dialog_;
};

} // namespace pinwright
