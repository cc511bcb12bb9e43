// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>
#include <array>

class QLabel;
class QPushButton;

namespace pinwright {

// The editor's message dialog: a text and its buttons,
// "OK" (index 0) and "キャンセル" (index 1, hidden for a notice).
// The pressed button's index is the answer. Closing the dialog through
// its close box or Escape answers "キャンセル" for a question and "OK" for
// a notice, so no caller ever reads the answer of an earlier dialog.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    MessageDialog(const QString& text, bool withCancel, QWidget* parent = nullptr);

    // The answer once the dialog has closed: 0 "OK", 1 "キャンセル".
    int answer() const { return answer_; }

    // The button of an index of the dialog.
    QPushButton* button(int index) const { return command1_[static_cast<std::size_t>(index)]; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void press(int index);
    // Keeps the design size for texts of up to two lines; a longer text
    // widens and heightens the dialog until every line shows (within the
    // screen), the buttons moving down with the text's bottom.
    void fitToText();
    void placeButtons();

    QLabel* text_;
    std::array<QPushButton*, 2> command1_{};
    bool withCancel_;
    int answer_ = 0;
    QSize grownBy_; // pixels beyond the design size
};

// Shows the dialog modally with its top-left corner at `topLeft` (screen
// pixels), and returns the index of the button pressed.
int RunMessageDialog(QWidget* parent, const QString& text, bool withCancel, const QPoint& topLeft);

} // namespace pinwright
