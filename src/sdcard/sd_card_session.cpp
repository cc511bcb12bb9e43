#include "sdcard/sd_card_session.h"

namespace pinwright {

void SdNotice(SdCardSession& session, const QString& text) {
    session.dialogs.showFormMsg(text, false, session.messageAt);
}

bool SdQuestion(SdCardSession& session, const QString& text) {
    return session.dialogs.showFormMsg(text, true, session.messageAt) != 1;
}

bool SdCardIsPresent(const SdCardSession& session) {
    if (session.drives == nullptr)
        return true;
    for (const DriveInfo& drive : session.drives->removableDrives()) {
        if (drive.id == session.SDdrive)
            return true;
    }
    return false;
}

} // namespace pinwright
