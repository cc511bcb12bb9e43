// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/qt_progress_dialog.h"

#include "editor/qt/accessible_names.h"

#include <QProgressBar>

namespace pinwright {

QtProgressDialog::~QtProgressDialog() {
    close();
}

void QtProgressDialog::open(const QString& title, int steps) {
    close();
    auto* dialog = new QProgressDialog(parent_);
    dialog->setObjectName(QStringLiteral("MapcodeProgress"));
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setCancelButtonText(QStringLiteral("中止"));
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    // The bar reads "k/n" rather than a percentage.
    auto* bar = new QProgressBar(dialog);
    bar->setFormat(QStringLiteral("%v/%m"));
    bar->setTextVisible(true);
    bar->setAccessibleName(QStringLiteral("マップコードの取得状況"));
    dialog->setBar(bar);
    dialog->setRange(0, steps);
    dialog->setValue(0);
    ApplyAccessibleNames(dialog);
    dialog->show();
    dialog_ = dialog;
}

void QtProgressDialog::setProgress(int done, const QString& text) {
    if (!dialog_)
        return;
    dialog_->setLabelText(text);
    dialog_->setValue(done);
}

bool QtProgressDialog::cancelRequested() const {
    return dialog_ && dialog_->wasCanceled();
}

void QtProgressDialog::close() {
    // Called between the task's steps, never from the dialog's own
    // handlers, so it can go at once.
    delete dialog_.data();
    dialog_ = nullptr;
}

} // namespace pinwright
