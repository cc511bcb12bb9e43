#pragma once

#include "base/ports/clock.h"
#include "base/ports/dialogs.h"
#include "base/ports/drive_list.h"

#include <QString>

namespace pinwright {

// What the SD card operations use of the main window: its ports, its
// SDdrive and SDdataname, and where its messages go.
struct SdCardSession {
    Dialogs& dialogs;
    const Clock& clock;
    QString programFolder;
    QString& SDdrive;
    QString& SDdataname;
    TwipsPoint messageAt; // the main window's Left + 2000 and Top + 2000 twips
    // When given, the designated drive must still be listed before anything is
    // copied: on Linux an unmounted card leaves its bare mount point folder
    // behind, and nothing must be written there.
    DriveList* drives = nullptr;
    // Set once the user agreed to write a card whose runner does not start on
    // the navigation device, so that the editor asks that once per run.
    bool* simulatorCardAccepted = nullptr;
};

// Message texts of the SD card operations.
inline const QString kSdErrorSuffix = QStringLiteral(": エラーが発生しました");
inline const QString kInsertCardText = QStringLiteral("SDカードをNAVIに差し込んでください");

// Shows a notice (OK alone) at the session's place.
void SdNotice(SdCardSession& session, const QString& text);
// Asks an OK/キャンセル question; true when the user answered "OK".
bool SdQuestion(SdCardSession& session, const QString& text);
// The designated drive is still present (always, without a drive list).
bool SdCardIsPresent(const SdCardSession& session);

} // namespace pinwright
