// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/drive_designation.h"

#include "sdcard/drive_text.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace pinwright {

DriveChoice::DriveChoice(DriveList& drives, Dialogs& dialogs, QString sdDrive, bool sdDriveIsFolder)
    : drives_(drives), dialogs_(dialogs), sdDrive_(std::move(sdDrive)),
      sdDriveIsFolder_(sdDriveIsFolder) {}

std::optional<DriveDesignation> DriveChoice::Show(TwipsPoint where, TwipsPoint messageAt) {
    if (!listDrives()) {
        // Without a removable drive a folder can still serve as the card.
        const int pressed = dialogs_.askChoice(
            kNoDrivesNotice, {kChooseCardFolderButton, kNoDrivesCloseButton}, messageAt);
        if (pressed == 0)
            chooseFolder();
        return designation_;
    }
    const DriveDialogAnswer answer = dialogs_.showDriveDialog(items_, listIndex_, where);
    switch (answer.button) {
    case DriveDialogAnswer::Button::Ok:
        if (answer.selectedIndex >= 0 && answer.selectedIndex < items_.size())
            listIndex_ = answer.selectedIndex;
        chooseSelectedDrive();
        break;
    case DriveDialogAnswer::Button::Cancel:
        removeDesignation();
        break;
    case DriveDialogAnswer::Button::Folder:
        chooseFolder();
        break;
    case DriveDialogAnswer::Button::Closed:
        break;
    }
    return designation_;
}

bool DriveChoice::listDrives() {
    driveInfo_ = drives_.removableDrives();
    items_.clear();
    for (const DriveInfo& drive : driveInfo_)
        items_ << DriveListItemText(drive);
    listIndex_ = -1;
    if (items_.isEmpty())
        return false;
    listIndex_ = 0;
    for (int i = 0; i < static_cast<int>(driveInfo_.size()); ++i) {
        if (driveInfo_[i].id == sdDrive_) {
            listIndex_ = i;
            break;
        }
    }
    return true;
}

void DriveChoice::chooseSelectedDrive() {
    if (listIndex_ < 0 || listIndex_ >= static_cast<int>(driveInfo_.size()))
        return;
    sdDrive_ = driveInfo_[listIndex_].id;
    sdDriveIsFolder_ = false;
    designation_ = DriveDesignation{sdDrive_, items_[listIndex_] + kSdDriveChosenSuffix};
}

void DriveChoice::chooseFolder() {
    const std::optional<QString> chosen =
        dialogs_.chooseFolder(kCardFolderTitle, sdDriveIsFolder_ ? sdDrive_ : QString());
    if (!chosen || chosen->isEmpty())
        return;
    sdDrive_ = QDir::cleanPath(QFileInfo(*chosen).absoluteFilePath());
    sdDriveIsFolder_ = true;
    designation_ =
        DriveDesignation{sdDrive_, QDir::toNativeSeparators(sdDrive_) + kSdDriveChosenSuffix, true};
}

void DriveChoice::removeDesignation() {
    sdDrive_.clear();
    sdDriveIsFolder_ = false;
    designation_ = DriveDesignation{QString(), kNoSdDriveText};
}

} // namespace pinwright
