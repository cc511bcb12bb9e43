// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/make_read_sd_card.h"

#include "editor/cards/simulator_card_confirm.h"
#include "sdcard/card_folder.h"
#include "sdcard/card_names.h"
#include "sdcard/read_card.h"

namespace pinwright {

SdCardState MakeReadSdCard(SdCardSession session, const std::function<QString()>& designateDrive) {
    if (session.state.SDdrive.isEmpty())
        session.state.SDdrive = designateDrive();
    const QString drive = session.state.SDdrive;
    if (drive.isEmpty()) {
        SdNotice(session, QStringLiteral("ドライブが指定できませんでした"));
        return SdEnded(session, false);
    }
    const ReadCard card(CardFolder(drive), session.programFolder);
    if (card.programFiles().isEmpty()) {
        SdNotice(session, QStringLiteral("NAVIから読出用プログラム(readsd)がありません"));
        return SdEnded(session, false);
    }
    if (!ConfirmSimulatorCard(session, kReadProgramSetFolder))
        return SdEnded(session, false);
    if (!SdQuestion(session, drive + QStringLiteral(": にNAVIから読出用プログラムを書き込みます")))
        return SdEnded(session, false);
    Status copied = SdCardIsPresent(session);
    if (copied)
        copied = card.copyProgramSet();
    if (!copied) {
        SdError(session, drive, copied);
        return SdEnded(session, false);
    }
    SdNotice(session, drive + QStringLiteral(": にNAVIから読出用プログラムを書き込みました\r\n") +
                          kInsertCardText);
    return SdEnded(session, true);
}

} // namespace pinwright
