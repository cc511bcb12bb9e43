#pragma once

#include "base/ports/dialogs.h"
#include "base/ports/drive_list.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pinwright {

// The SD card drive designation dialog. It lists the removable drives, lets
// the user pick one and reports the choice into the main window's SDdrive and
// its status label. Loaded afresh for every use.
class Form2 {
public:
    // sdDrive is the main window's SDdrive; setLabel1 sets its status label.
    Form2(DriveList& drives, Dialogs& dialogs, QString& sdDrive,
          std::function<void(const QString&)> setLabel1);

    // Loads the dialog, shows it modally at `where` and applies the button the
    // user pressed. With no removable drive, shows kNoDrivesNotice at
    // messageAt instead and leaves SDdrive as it was.
    void Show(TwipsPoint where, TwipsPoint messageAt);

    // Activation: fills the drive table and the list and preselects the
    // designated drive (else the first). False when no drive is listed.
    bool Form_Activate();
    // "OK": designates the selected drive.
    void Command10_Click();
    // "キャンセル": removes the designation.
    void Command1_Click();

    const std::vector<DriveInfo>& driveInfo() const { return driveInfo_; }
    const QStringList& Combo1() const { return combo1_; }
    int listIndex() const { return listIndex_; }
    void setListIndex(int index) { listIndex_ = index; }

private:
    DriveList& drives_;
    Dialogs& dialogs_;
    QString& sdDrive_;
    std::function<void(const QString&)> setLabel1_;
    std::vector<DriveInfo> driveInfo_;
    QStringList combo1_;
    int listIndex_ = -1;
};

// Status label texts of the SD card drive.
// What to do when no removable drive is there: insert and mount a card, or
// write the card's files into any folder with the command-line tool.
inline const QString kNoDrivesNotice = QStringLiteral(
    "ドライブがありません。\r\n"
    "SDカードを差し込んで、マウントされてから指定してください。\r\n"
    "「pinwright-cli card write DIR」で、任意のフォルダDIRにSDカードの中身を作ることもできます。");
inline const QString kNoSdDriveText = QStringLiteral("SDカードドライブが指定されていません");
inline const QString kSdDriveChosenSuffix = QStringLiteral("をSDカードドライブに指定しました");

} // namespace pinwright
