// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clock.h"
#include "base/ports/dialogs.h"
#include "base/ports/drive_list.h"
#include "base/result.h"
#include "editor/context/device_file_texts.h"

#include <QString>
#include <functional>

namespace pinwright {

// The editor's state that the SD card operations read and change: the
// designated drive (SDdrive), the name of the card's data file (SDdataname)
// and whether the user has agreed, in this run, to write a card whose
// runner does not start on the navigation device.
struct SdCardState {
    QString SDdrive;
    QString SDdataname;
    bool simulatorCardAccepted = false;
    // SDdrive is a folder the user chose in place of a removable drive.
    bool SDdriveIsFolder = false;
};

// What an SD card operation works with: the editor's ports, its program
// folder, a copy of its SD card state and where its messages go. The
// operations change the copy and hand it back; the caller keeps it.
struct SdCardSession {
    Dialogs& dialogs;
    const Clock& clock;
    QString programFolder;
    SdCardState state;
    TwipsPoint messageAt; // the main window's Left + 2000 and Top + 2000 twips
    // When given, the designated drive must still be listed before anything is
    // copied: on Linux an unmounted card leaves its bare mount point folder
    // behind, and nothing must be written there.
    DriveList* drives = nullptr;
    // When given, told once as the operation ends whether it wrote the card
    // (true) or not (refused, cancelled or failed), so that the status line
    // says it.
    std::function<void(bool written)> ended = {};
};

// Message texts of the SD card operations.
inline const QString& kSdErrorSuffix = kImportErrorSuffix;
inline const QString kInsertCardText = QStringLiteral("SDカードをNAVIに差し込んでください");

// Shows a notice (OK alone) at the session's place.
void SdNotice(SdCardSession& session, const QString& text);
// Asks an OK/キャンセル question; true when the user answered "OK".
bool SdQuestion(SdCardSession& session, const QString& text);
// Reports a failed step: the drive followed by ": エラーが発生しました", and on
// a second line what failed and why.
void SdError(SdCardSession& session, const QString& drive, const Status& failure);
// Tells the session's `ended`, if any, how the operation ended; returns the
// session's state for the caller to hand back.
SdCardState SdEnded(SdCardSession& session, bool written);
// The designated drive is still present (always, without a drive list), or
// the designated folder still exists; the failure names the drive or folder.
Status SdCardIsPresent(const SdCardSession& session);

} // namespace pinwright
