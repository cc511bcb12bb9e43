// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/make_write_sd_card.h"

#include "editor/cards/simulator_card_confirm.h"
#include "sdcard/card_folder.h"
#include "sdcard/card_names.h"
#include "sdcard/write_card.h"

namespace pinwright {

namespace {

WriteCard CardOf(const SdCardSession& session) {
    return WriteCard(CardFolder(session.state.SDdrive), session.programFolder, session.clock);
}

// The card's steps after the program set. The script goes last: a card
// interrupted on the way has no script, so the device never runs a new
// script on an old or missing data file.
Status WriteScriptAndData(const WriteCard& card, const QString& tabCaption,
                          const std::function<QByteArray()>& pageImage) {
    if (Status removed = card.removeOldScript(); !removed)
        return removed;
    if (Status written = card.writeData(pageImage()); !written)
        return written;
    if (Status fresh = card.checkDataIsFresh(); !fresh)
        return fresh;
    return card.writeScript(tabCaption);
}

} // namespace

bool CopyWriteSdFiles(SdCardSession& session) {
    const QString& drive = session.state.SDdrive;
    const WriteCard card = CardOf(session);
    if (card.programFiles().isEmpty()) {
        SdNotice(session, QStringLiteral("NAVI出力用プログラム(writesd)がありません"));
        return false;
    }
    if (!SdQuestion(session, drive + QStringLiteral(": にナビに出力するプログラムを書き込みます")))
        return false;
    Status copied = SdCardIsPresent(session);
    if (copied)
        copied = card.copyProgramSet();
    if (!copied) {
        SdError(session, drive, copied);
        return false;
    }
    return true;
}

SdCardState MakeWriteSdCard(SdCardSession session, const QString& tabCaption,
                            const std::function<QByteArray()>& pageImage) {
    if (session.state.SDdrive.isEmpty()) {
        SdNotice(session, QStringLiteral("SDカードドライブが認識されていません"));
        return SdEnded(session, false);
    }
    session.state.SDdataname = kWriteCardDataName;
    if (!ConfirmSimulatorCard(session, kWriteProgramSetFolder) || !CopyWriteSdFiles(session)) {
        SdNotice(session, QStringLiteral("書き込みませんでした"));
        return SdEnded(session, false);
    }
    if (const Status written = WriteScriptAndData(CardOf(session), tabCaption, pageImage);
        !written) {
        SdError(session, session.state.SDdrive, written);
        return SdEnded(session, false);
    }
    SdNotice(session, QStringLiteral("SDカードにNAVI出力用プログラムとデータを書き込みました\r\n") +
                          kInsertCardText);
    return SdEnded(session, true);
}

} // namespace pinwright
