#include "sdcard/make_read_sd_card.h"

#include "sdcard/card_folder.h"
#include "sdcard/card_names.h"
#include "sdcard/read_card.h"
#include "sdcard/simulator_card_question.h"

namespace pinwright {

void MakeReadSdCard(SdCardSession& session, const std::function<void()>& designateDrive) {
    if (session.SDdrive.isEmpty())
        designateDrive();
    if (session.SDdrive.isEmpty()) {
        SdNotice(session, QStringLiteral("ドライブが指定できませんでした"));
        return;
    }
    const ReadCard card(CardFolder(session.SDdrive), session.programFolder);
    if (card.programFiles().isEmpty()) {
        SdNotice(session, QStringLiteral("NAVIから読出用プログラム(readsd)がありません"));
        return;
    }
    if (!ConfirmSimulatorCard(session, kReadProgramSetFolder))
        return;
    const QString drive = session.SDdrive;
    if (!SdQuestion(session, drive + QStringLiteral(": にNAVIから読出用プログラムを書き込みます")))
        return;
    if (!SdCardIsPresent(session) ||
        card.copyProgramSet().outcome != ProgramSetCopy::Outcome::Copied) {
        SdNotice(session, drive + kSdErrorSuffix);
        return;
    }
    SdNotice(session, drive + QStringLiteral(": にNAVIから読出用プログラムを書き込みました\r\n") +
                          kInsertCardText);
}

} // namespace pinwright
