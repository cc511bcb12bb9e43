#include "editor/form2.h"

#include "sdcard/drive_text.h"

#include <utility>

namespace pinwright {

Form2::Form2(DriveList& drives, Dialogs& dialogs, QString sdDrive)
    : drives_(drives), dialogs_(dialogs), sdDrive_(std::move(sdDrive)) {}

std::optional<DriveDesignation> Form2::Show(TwipsPoint where, TwipsPoint messageAt) {
    if (!Form_Activate()) {
        dialogs_.showFormMsg(kNoDrivesNotice, false, messageAt);
        return std::nullopt;
    }
    const DriveDialogAnswer answer = dialogs_.showDriveDialog(combo1_, listIndex_, where);
    switch (answer.button) {
    case DriveDialogAnswer::Button::Ok:
        if (answer.selectedIndex >= 0 && answer.selectedIndex < combo1_.size())
            listIndex_ = answer.selectedIndex;
        Command10_Click();
        break;
    case DriveDialogAnswer::Button::Cancel:
        Command1_Click();
        break;
    case DriveDialogAnswer::Button::Closed:
        break;
    }
    return designation_;
}

bool Form2::Form_Activate() {
    driveInfo_ = drives_.removableDrives();
    combo1_.clear();
    for (const DriveInfo& drive : driveInfo_)
        combo1_ << DriveListItemText(drive);
    listIndex_ = -1;
    if (combo1_.isEmpty())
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

void Form2::Command10_Click() {
    if (listIndex_ < 0 || listIndex_ >= static_cast<int>(driveInfo_.size()))
        return;
    sdDrive_ = driveInfo_[listIndex_].id;
    designation_ = DriveDesignation{sdDrive_, combo1_[listIndex_] + kSdDriveChosenSuffix};
}

void Form2::Command1_Click() {
    sdDrive_.clear();
    designation_ = DriveDesignation{QString(), kNoSdDriveText};
}

} // namespace pinwright
