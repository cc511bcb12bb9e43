#include "sdcard/make_write_sd_card.h"

#include "sdcard/card_folder.h"
#include "sdcard/card_names.h"
#include "sdcard/simulator_card_question.h"
#include "sdcard/write_card.h"

namespace pinwright {

namespace {

WriteCard CardOf(const SdCardSession& session) {
    return WriteCard(CardFolder(session.SDdrive), session.programFolder, session.clock);
}

} // namespace

bool CopyWriteSdFiles(SdCardSession& session) {
    const WriteCard card = CardOf(session);
    if (card.programFiles().isEmpty()) {
        SdNotice(session, QStringLiteral("NAVI出力用プログラム(writesd)がありません"));
        return false;
    }
    if (!SdQuestion(session,
                    session.SDdrive + QStringLiteral(": にナビに出力するプログラムを書き込みます")))
        return false;
    if (!SdCardIsPresent(session) ||
        card.copyProgramSet().outcome != ProgramSetCopy::Outcome::Copied) {
        SdNotice(session, session.SDdrive + kSdErrorSuffix);
        return false;
    }
    return true;
}

void MakeWriteSdCard(SdCardSession& session, const QString& tabCaption,
                     const std::function<QByteArray()>& pageImage) {
    if (session.SDdrive.isEmpty()) {
        SdNotice(session, QStringLiteral("SDカードドライブが認識されていません"));
        return;
    }
    session.SDdataname = kWriteCardDataName;
    if (!ConfirmSimulatorCard(session, kWriteProgramSetFolder) || !CopyWriteSdFiles(session)) {
        SdNotice(session, QStringLiteral("書き込みませんでした"));
        return;
    }
    const WriteCard card = CardOf(session);
    // The script goes last: a card interrupted on the way has no script, so
    // the device never runs a new script on an old or missing data file.
    const bool written = card.removeOldScript() && card.writeData(pageImage()).ok &&
                         card.dataIsFresh() && card.writeScript(tabCaption).ok;
    if (!written) {
        SdNotice(session, session.SDdrive + kSdErrorSuffix);
        return;
    }
    SdNotice(session, QStringLiteral("SDカードにNAVI出力用プログラムとデータを書き込みました\r\n") +
                          kInsertCardText);
}

} // namespace pinwright
