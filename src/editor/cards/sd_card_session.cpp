// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/sd_card_session.h"

#include <QDir>
#include <QFileInfo>

namespace pinwright {

void SdNotice(SdCardSession& session, const QString& text) {
    session.dialogs.showMessageDialog(text, false, session.messageAt);
}

bool SdQuestion(SdCardSession& session, const QString& text) {
    return session.dialogs.showMessageDialog(text, true, session.messageAt) !=
           MessageAnswer::Cancel;
}

void SdError(SdCardSession& session, const QString& drive, const Status& failure) {
    QString text = drive + kSdErrorSuffix;
    if (!failure.errorText().isEmpty())
        text += QStringLiteral("\r\n") + failure.errorText();
    SdNotice(session, text);
}

SdCardState SdEnded(SdCardSession& session, bool written) {
    if (session.ended)
        session.ended(written);
    return session.state;
}

Status SdCardIsPresent(const SdCardSession& session) {
    // A chosen folder is no mount point: it only has to be there.
    if (session.state.SDdriveIsFolder)
        return QFileInfo(session.state.SDdrive).isDir()
                   ? Status{}
                   : Status::failure(QStringLiteral("フォルダがありません: ") +
                                     QDir::toNativeSeparators(session.state.SDdrive));
    if (session.drives == nullptr)
        return {};
    for (const DriveInfo& drive : session.drives->removableDrives()) {
        if (drive.id == session.state.SDdrive)
            return {};
    }
    return Status::failure(QStringLiteral("SDカードが見つかりません（取り出されたか、"
                                          "マウントされていません）: ") +
                           session.state.SDdrive);
}

} // namespace pinwright
