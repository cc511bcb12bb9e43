// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/message_dialog.h"

#include "editor/qt/accessible_names.h"
#include "editor/qt/spoken_label.h"
#include "editor/qt/twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace pinwright {

namespace {

constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 1260;
constexpr int kLabelLeft = 240;
constexpr int kLabelTop = 120;
constexpr int kLabelWidth = 4095;
constexpr int kLabelHeight = 615; // two lines
constexpr int kButtonTop = 840;
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 375;
constexpr int kOkLeft = 600;
constexpr int kOkCentredLeft = 1440;
constexpr int kCancelLeft = 2280;

constexpr int kOk = 0;
constexpr int kCancel = 1;

// A longer text may widen the dialog up to this many times its width, so
// that a path or an address stays on one line where it can.
constexpr double kMostWidening = 1.8;

// The room the dialog may take: the screen's free area less a margin for
// the window frame.
QSize RoomOnScreen(const QWidget& dialog) {
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {4096, 4096};
    return screen->availableGeometry().size() - QSize(40, 80);
}

// The widest run of text that cannot wrap: Latin letters, digits and signs
// between blanks (a path, an address); Japanese text wraps anywhere.
int WidestUnbreakableRun(const QString& text, const QFontMetrics& metrics) {
    int widest = 0;
    QString run;
    const auto endRun = [&] {
        widest = std::max(widest, metrics.horizontalAdvance(run));
        run.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace() || c.unicode() >= 0x2E80)
            endRun();
        else
            run += c;
    }
    endRun();
    return widest;
}

} // namespace

MessageDialog::MessageDialog(const QString& text, bool withCancel, QWidget* parent)
    : QDialog(parent), text_(new QLabel(this)), withCancel_(withCancel) {
    setObjectName(QStringLiteral("messageDialog"));
    setWindowTitle(QStringLiteral(" "));
    GiveAccessibleRole(this, QAccessible::AlertMessage);
    text_->setObjectName(QStringLiteral("messageText"));
    text_->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setWordWrap(true);

    const QString captions[] = {QStringLiteral("OK"), QStringLiteral("キャンセル")};
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(captions[index], this);
        button->setObjectName(QStringLiteral("messageButton"));
        button->setProperty("index", index);
        connect(button, &QPushButton::clicked, this, [this, index] { press(index); });
        command1_[static_cast<std::size_t>(index)] = button;
    }
    command1_[kOk]->setDefault(true);
    command1_[kCancel]->setVisible(withCancel_);
    ApplyAccessibleNames(this);
    fitToText();
}

void MessageDialog::fitToText() {
    const int baseWidth = TwipsToPixels(kLabelWidth);
    const int baseHeight = TwipsToPixels(kLabelHeight);
    const QSize room = RoomOnScreen(*this);
    const int extraWidth = TwipsToPixels(kClientWidth) - baseWidth;
    const int extraHeight = TwipsToPixels(kClientHeight) - baseHeight;

    // Up to two lines the dialog keeps its size; a longer text first gets
    // the width of its longest line, within limits, then the height it needs.
    int width = baseWidth;
    if (text_->heightForWidth(baseWidth) > baseHeight) {
        const QFontMetrics metrics(text_->font());
        int longestLine = 0;
        for (const QString& line : text_->text().split(u'\n'))
            longestLine = std::max(longestLine, metrics.horizontalAdvance(line));
        // A run that cannot wrap gets the width it needs, up to the screen.
        const int wanted =
            std::max(std::min(longestLine, static_cast<int>(baseWidth * kMostWidening)),
                     WidestUnbreakableRun(text_->text(), metrics));
        width = std::clamp(wanted + 2, baseWidth, std::max(baseWidth, room.width() - extraWidth));
    }
    const int height = std::clamp(text_->heightForWidth(width), baseHeight,
                                  std::max(baseHeight, room.height() - extraHeight));
    text_->setGeometry(TwipsToPixels(kLabelLeft), TwipsToPixels(kLabelTop), width, height);
    grownBy_ = QSize(width - baseWidth, height - baseHeight);
    setFixedSize(TwipsToPixels(kClientWidth) + grownBy_.width(),
                 TwipsToPixels(kClientHeight) + grownBy_.height());
    placeButtons();
}

void MessageDialog::placeButtons() {
    const int okLeft = command1_[kCancel]->isHidden() ? kOkCentredLeft : kOkLeft;
    const QPoint shift(grownBy_.width() / 2, grownBy_.height());
    const auto place = [&](QPushButton* button, int left) {
        button->setGeometry(
            TwipsToPixels(left, kButtonTop, kButtonWidth, kButtonHeight).translated(shift));
    };
    place(command1_[kOk], okLeft);
    place(command1_[kCancel], kCancelLeft);
}

void MessageDialog::showEvent(QShowEvent* event) {
    // The font or the screen may have changed since construction.
    fitToText();
    QDialog::showEvent(event);
}

void MessageDialog::press(int index) {
    answer_ = index;
    done(index == kOk ? Accepted : Rejected);
}

void MessageDialog::reject() {
    // Close box or Escape: a question is declined, a notice acknowledged.
    press(withCancel_ ? kCancel : kOk);
}

int RunMessageDialog(QWidget* parent, const QString& text, bool withCancel, const QPoint& topLeft) {
    MessageDialog dialog(text, withCancel, parent);
    dialog.move(topLeft);
    dialog.exec();
    return dialog.answer();
}

} // namespace pinwright
