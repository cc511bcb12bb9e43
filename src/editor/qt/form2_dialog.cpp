#include "editor/qt/form2_dialog.h"

#include "editor/qt/accessible_names.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pinwright {

Form2Dialog::Form2Dialog(const QStringList& items, int selected, QWidget* parent)
    : QDialog(parent), combo1_(new QComboBox) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("SDカードドライブの指定"));

    auto* frame2 = new QGroupBox;
    frame2->setObjectName(QStringLiteral("Frame2"));
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItems(items);
    combo1_->setCurrentIndex(selected);
    combo1_->setMinimumContentsLength(32);
    combo1_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* command10 = new QPushButton(QStringLiteral("OK"));
    command10->setObjectName(QStringLiteral("Command10"));
    command10->setDefault(true);
    auto* command1 = new QPushButton(QStringLiteral("キャンセル"));
    command1->setObjectName(QStringLiteral("Command1"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command10);
    buttons->addWidget(command1);
    auto* frameLayout = new QVBoxLayout(frame2);
    frameLayout->addWidget(combo1_);
    frameLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame2);

    connect(command10, &QPushButton::clicked, this, [this] {
        answer_ = {DriveDialogAnswer::Button::Ok, combo1_->currentIndex()};
        accept();
    });
    connect(command1, &QPushButton::clicked, this, [this] {
        answer_ = {DriveDialogAnswer::Button::Cancel, combo1_->currentIndex()};
        reject();
    });
    ApplyAccessibleNames(this);
}

DriveDialogAnswer RunForm2Dialog(QWidget* parent, const QStringList& items, int selected,
                                 const QPoint& topLeft) {
    Form2Dialog dialog(items, selected, parent);
    dialog.move(topLeft);
    dialog.exec();
    return dialog.answer();
}

} // namespace pinwright
