// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/sd_card_controller.h"

#include "editor/cards/drive_designation.h"
#include "editor/cards/make_read_sd_card.h"
#include "editor/cards/make_write_sd_card.h"
#include "editor/context/status_texts.h"
#include "editor/model/grid_points.h"
#include "editor/rows/row_editing_controller.h"
#include "formats/registered_info_rows.h"
#include "formats/tab_captions.h"
#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"
#include "sdcard/empty_card_question.h"

#include <utility>

namespace pinwright {

SdCardController::SdCardController(EditorContext& context, RowEditingController& rows,
                                   WindowControls& controls)
    : context_(context), rows_(rows), grid_(controls.grid), tabs_(controls.tabs),
      driveLabel_(controls.driveLabel), runnerLabel_(controls.runnerLabel),
      statusText_(controls.StatusText), readButton_(controls.readCardButton),
      importButtons_(controls.cardImportButtons), writeButton_(controls.writeCardButton) {
    controls.driveButton.onClick = [this] { designateDrive(); };
    writeButton_.onClick = [this] { writeCard(); };
    readButton_.onClick = [this] { readCard(); };
    if (MenuItem* item = controls.fileMenu.item(QStringLiteral("readCardItem")))
        item->onClick = [this] { readCard(); };
}

SdCardSession SdCardController::cardSession() {
    return SdCardSession{context_.dialogs(),
                         context_.ports().clock,
                         context_.programFolder(),
                         {drive_, dataName_, simulatorCardAccepted_, driveIsFolder_},
                         context_.besideWindow(2000, 2000),
                         &context_.ports().drives};
}

void SdCardController::keepState(const SdCardState& state) {
    drive_ = state.SDdrive;
    driveIsFolder_ = state.SDdriveIsFolder;
    dataName_ = state.SDdataname;
    simulatorCardAccepted_ = state.simulatorCardAccepted;
}

void SdCardController::showDriveDialog() {
    DriveChoice choice(context_.ports().drives, context_.dialogs(), drive_, driveIsFolder_);
    if (const auto designation =
            choice.Show(context_.besideWindow(500, 500), context_.besideWindow(2000, 2000))) {
        drive_ = designation->SDdrive;
        driveIsFolder_ = designation->folder;
        driveLabel_.setCaption(designation->label1);
    }
    runnerLabel_.setCaption(
        drive_.isEmpty()
            ? QString()
            : RunnerBuildLine(CardRunnerOf(context_.programFolder(), kWriteProgramSetFolder)));
}

void SdCardController::designateDrive() {
    showDriveDialog();
    const bool designated = !drive_.isEmpty();
    readButton_.setEnabled(designated);
    importButtons_[0].setEnabled(designated);
    importButtons_[1].setEnabled(designated);
    writeButton_.setEnabled(designated);
}

void SdCardController::writeCard() {
    rows_.EndCellEdit();
    if (grid_.Rows() <= 1 && !confirmEmptyCardWrite()) {
        statusText_.setCaption(WriteCardNotMadeText(drive_));
        return;
    }
    SdCardSession session = cardSession();
    const QString page = CaptionWithoutMarker(tabs_.Caption());
    const int points = grid_.Rows() - 1;
    session.ended = [this, drive = drive_, page, points](bool written) {
        statusText_.setCaption(written ? WriteCardMadeText(drive, page, points)
                                       : WriteCardNotMadeText(drive));
    };
    keepState(MakeWriteSdCard(std::move(session), tabs_.Caption(),
                              [this] { return BuildRegisteredInfoImage(PointsOfGrid(grid_)); }));
}

// The write card copies the page over the device's registered points: an
// empty page would leave the device with none.
bool SdCardController::confirmEmptyCardWrite() {
    const QString text = EmptyCardQuestion(CaptionWithoutMarker(tabs_.Caption()));
    const TwipsPoint where = context_.besideWindow(writeButton_.Left(), writeButton_.Top());
    if (SafetyDialogs* safety = context_.ports().safety)
        return safety->confirmRisky(text, where);
    return context_.dialogs().showMessageDialog(text, true, where) == MessageAnswer::Ok;
}

void SdCardController::readCard() {
    SdCardSession session = cardSession();
    // The drive may be designated on the way: it is read when the card ends.
    session.ended = [this](bool written) {
        statusText_.setCaption(written ? ReadCardMadeText(drive_) : ReadCardNotMadeText(drive_));
    };
    keepState(MakeReadSdCard(std::move(session), [this] {
        showDriveDialog();
        return drive_;
    }));
}

} // namespace pinwright
