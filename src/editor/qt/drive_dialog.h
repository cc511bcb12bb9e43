// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/dialogs.h"

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace pinwright {

// The SD card drive designation dialog: a drop-down list of the removable
// drives in a frame with "フォルダを選ぶ…" beside it, "OK" and "キャンセル". It only shows the list
// and reports the button; the drive choice presenter decides what the choice means.
class DriveDialog : public QDialog {
    Q_OBJECT
public:
    DriveDialog(const QStringList& items, int selected, QWidget* parent = nullptr);

    // What the user did; Closed until a button was pressed.
    DriveDialogAnswer answer() const { return answer_; }

private:
    QComboBox* driveList_;
    DriveDialogAnswer answer_;
};

// Shows the dialog modally with its top-left corner at `topLeft` (global
// pixels) and returns the answer.
DriveDialogAnswer RunDriveDialog(QWidget* parent, const QStringList& items, int selected,
                                 const QPoint& topLeft);

} // namespace pinwright
