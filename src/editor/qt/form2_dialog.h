#pragma once

#include "base/ports/dialogs.h"

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace pinwright {

// The SD card drive designation dialog: a drop-down list of the removable
// drives (Combo1) in a frame (Frame2), "OK" (Command10) and "キャンセル"
// (Command1). It only shows the list and reports the button; the Form2
// presenter decides what the choice means.
class Form2Dialog : public QDialog {
    Q_OBJECT
public:
    Form2Dialog(const QStringList& items, int selected, QWidget* parent = nullptr);

    // What the user did; Closed until a button was pressed.
    DriveDialogAnswer answer() const { return answer_; }

private:
    QComboBox* combo1_;
    DriveDialogAnswer answer_;
};

// Shows the dialog modally with its top-left corner at `topLeft` (global
// pixels) and returns the answer.
DriveDialogAnswer RunForm2Dialog(QWidget* parent, const QStringList& items, int selected,
                                 const QPoint& topLeft);

} // namespace pinwright
