// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/dialogs.h"
#include "base/ports/drive_list.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pinwright {

// The choice made in the drive designation dialog: the new SDdrive (empty
// when the designation was removed) and the main window's status text.
struct DriveDesignation {
    QString SDdrive;
    QString label1;
    // SDdrive is a folder the user chose, not a removable drive: it stands
    // for the card's root as `pinwright-cli card write DIR` takes one.
    bool folder = false;
};

// The SD card drive designation dialog. It lists the removable drives, lets
// the user pick one and returns the choice for the main window's SDdrive and
// its status label. Loaded afresh for every use.
class DriveChoice {
public:
    // sdDrive is the main window's SDdrive, preselected while it is listed;
    // sdDriveIsFolder says that it is a chosen folder.
    DriveChoice(DriveList& drives, Dialogs& dialogs, QString sdDrive, bool sdDriveIsFolder = false);

    // Loads the dialog, shows it modally at `where` and returns what the
    // button the user pressed decided; nothing when the dialog was closed.
    // With no removable drive, shows kNoDrivesNotice at messageAt instead
    // and returns nothing, so SDdrive stays as it was.
    std::optional<DriveDesignation> Show(TwipsPoint where, TwipsPoint messageAt);

    // Activation: fills the drive table and the list and preselects the
    // designated drive (else the first). False when no drive is listed.
    bool listDrives();
    // "OK": designates the selected drive.
    void chooseSelectedDrive();
    // "キャンセル": removes the designation.
    void removeDesignation();
    // "フォルダを選ぶ…": designates the folder chosen in the folder dialog;
    // a cancelled folder dialog changes nothing.
    void chooseFolder();

    const std::vector<DriveInfo>& driveInfo() const { return driveInfo_; }
    const QStringList& items() const { return items_; }
    int listIndex() const { return listIndex_; }
    void setListIndex(int index) { listIndex_ = index; }
    // What the last button decided; nothing before a button.
    const std::optional<DriveDesignation>& designation() const { return designation_; }

private:
    DriveList& drives_;
    Dialogs& dialogs_;
    QString sdDrive_;
    bool sdDriveIsFolder_ = false;
    std::optional<DriveDesignation> designation_;
    std::vector<DriveInfo> driveInfo_;
    QStringList items_;
    int listIndex_ = -1;
};

// Status label texts of the SD card drive.
// What to do when no removable drive is there: insert a card (on Linux and
// have it mounted; Windows gives an inserted card its drive letter by
// itself), or choose a folder that serves as the card.
#ifdef Q_OS_WIN
inline const QString kNoDrivesNotice =
    QStringLiteral("ドライブがありません。\r\n"
                   "SDカードを差し込んでから指定してください。\r\n"
                   "SDカードの代わりに、任意のフォルダを選んで使うこともできます。");
#else
inline const QString kNoDrivesNotice =
    QStringLiteral("ドライブがありません。\r\n"
                   "SDカードを差し込んで、マウントされてから指定してください。\r\n"
                   "SDカードの代わりに、任意のフォルダを選んで使うこともできます。");
#endif
inline const QString kChooseCardFolderButton = QStringLiteral("フォルダを選ぶ…");
inline const QString kNoDrivesCloseButton = QStringLiteral("OK");
inline const QString kNoSdDriveText = QStringLiteral("SDカードドライブが指定されていません");
inline const QString kSdDriveChosenSuffix = QStringLiteral("をSDカードドライブに指定しました");
inline const QString kCardFolderTitle = QStringLiteral("SDカードの代わりにするフォルダ");

} // namespace pinwright
