#include "editor/qt/form_msg_dialog.h"

#include "base/msg_result.h"
#include "editor/qt/twips.h"

#include <QLabel>
#include <QPushButton>

namespace pinwright {

namespace {

constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 1260;
constexpr int kButtonTop = 840;
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 375;
constexpr int kOkLeft = 600;
constexpr int kOkCentredLeft = 1440;
constexpr int kCancelLeft = 2280;

constexpr int kOk = 0;
constexpr int kCancel = 1;

} // namespace

FormMsgDialog::FormMsgDialog(const QString& text, bool withCancel, QWidget* parent)
    : QDialog(parent), label1_(new QLabel(this)), withCancel_(withCancel) {
    setObjectName(QStringLiteral("FormMsg"));
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setWordWrap(true);
    PlaceInTwips(label1_, 240, 120, 4095, 615);

    const QString captions[] = {QStringLiteral("OK"), QStringLiteral("キャンセル")};
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(captions[index], this);
        button->setObjectName(QStringLiteral("Command1"));
        button->setProperty("index", index);
        connect(button, &QPushButton::clicked, this, [this, index] { press(index); });
        command1_[static_cast<std::size_t>(index)] = button;
    }
    command1_[kOk]->setDefault(true);
    command1_[kCancel]->setVisible(withCancel_);
    placeButtons();
}

void FormMsgDialog::placeButtons() {
    const int okLeft = command1_[kCancel]->isHidden() ? kOkCentredLeft : kOkLeft;
    PlaceInTwips(command1_[kOk], okLeft, kButtonTop, kButtonWidth, kButtonHeight);
    PlaceInTwips(command1_[kCancel], kCancelLeft, kButtonTop, kButtonWidth, kButtonHeight);
}

void FormMsgDialog::showEvent(QShowEvent* event) {
    placeButtons();
    QDialog::showEvent(event);
}

void FormMsgDialog::press(int index) {
    answer_ = index;
    MsgResult = static_cast<std::int16_t>(index);
    done(index == kOk ? Accepted : Rejected);
}

void FormMsgDialog::reject() {
    // Close box or Escape: a question is declined, a notice acknowledged.
    press(withCancel_ ? kCancel : kOk);
}

int RunFormMsg(QWidget* parent, const QString& text, bool withCancel, const QPoint& topLeft) {
    FormMsgDialog dialog(text, withCancel, parent);
    dialog.move(topLeft);
    dialog.exec();
    return dialog.answer();
}

} // namespace pinwright
