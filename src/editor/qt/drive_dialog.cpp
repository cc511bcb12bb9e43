// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/drive_dialog.h"

#include "editor/cards/drive_designation.h"
#include "editor/qt/accessible_names.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pinwright {

DriveDialog::DriveDialog(const QStringList& items, int selected, QWidget* parent)
    : QDialog(parent), driveList_(new QComboBox) {
    setObjectName(QStringLiteral("driveDialog"));
    setWindowTitle(QStringLiteral("SDカードドライブの指定"));

    auto* driveFrame = new QGroupBox;
    driveFrame->setObjectName(QStringLiteral("driveFrame"));
    driveList_->setObjectName(QStringLiteral("driveList"));
    driveList_->addItems(items);
    driveList_->setCurrentIndex(selected);
    driveList_->setMinimumContentsLength(32);
    driveList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // A folder of the user's in place of a card, beside the drives.
    auto* folderButton = new QPushButton(kChooseCardFolderButton);
    folderButton->setObjectName(QStringLiteral("chooseFolderButton"));
    folderButton->setAccessibleName(QStringLiteral("SDカードの代わりにするフォルダを選ぶ"));

    auto* okButton = new QPushButton(QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("キャンセル"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* driveRow = new QHBoxLayout;
    driveRow->addWidget(driveList_, 1);
    driveRow->addWidget(folderButton);
    auto* frameLayout = new QVBoxLayout(driveFrame);
    frameLayout->addLayout(driveRow);
    frameLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(driveFrame);

    connect(okButton, &QPushButton::clicked, this, [this] {
        answer_ = {DriveDialogAnswer::Button::Ok, driveList_->currentIndex()};
        accept();
    });
    connect(folderButton, &QPushButton::clicked, this, [this] {
        answer_ = {DriveDialogAnswer::Button::Folder, driveList_->currentIndex()};
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        answer_ = {DriveDialogAnswer::Button::Cancel, driveList_->currentIndex()};
        reject();
    });
    ApplyAccessibleNames(this);
}

DriveDialogAnswer RunDriveDialog(QWidget* parent, const QStringList& items, int selected,
                                 const QPoint& topLeft) {
    DriveDialog dialog(items, selected, parent);
    dialog.move(topLeft);
    dialog.exec();
    return dialog.answer();
}

} // namespace pinwright
