#include "editor/controllers/sd_card_controller.h"

#include "editor/controllers/row_editing_controller.h"
#include "editor/model/grid_points.h"
#include "editor/window_layout.h"
#include "formats/registered_info_rows.h"
#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"
#include "sdcard/empty_card_question.h"
#include "sdcard/form2.h"
#include "sdcard/make_read_sd_card.h"
#include "sdcard/make_write_sd_card.h"

namespace pinwright {

SdCardController::SdCardController(EditorContext& context, RowEditingController& rows, Grid& grid,
                                   TabStrip& tabs, Label& driveLabel, Label& runnerLabel,
                                   Button& readButton, std::array<Button, 2>& importButtons,
                                   Button& writeButton)
    : context_(context), rows_(rows), grid_(grid), tabs_(tabs), driveLabel_(driveLabel),
      runnerLabel_(runnerLabel), readButton_(readButton), importButtons_(importButtons),
      writeButton_(writeButton) {}

SdCardSession SdCardController::cardSession() {
    return SdCardSession{context_.dialogs(),
                         context_.ports().clock,
                         context_.programFolder(),
                         drive_,
                         dataName_,
                         context_.besideWindow(2000, 2000),
                         &context_.ports().drives,
                         &simulatorCardAccepted_};
}

void SdCardController::showDriveDialog() {
    Form2 form2(context_.ports().drives, context_.dialogs(), drive_,
                [this](const QString& text) { driveLabel_.setCaption(text); });
    form2.Show(context_.besideWindow(500, 500), context_.besideWindow(2000, 2000));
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
    if (grid_.Rows() <= 1 && !confirmEmptyCardWrite())
        return;
    SdCardSession session = cardSession();
    MakeWriteSdCard(session, tabs_.Caption(),
                    [this] { return buildRegisteredInfo(PointsOfGrid(grid_)); });
}

// The write card copies the page over the device's registered points: an
// empty page would leave the device with none.
bool SdCardController::confirmEmptyCardWrite() {
    const QString text = EmptyCardQuestion(QString(tabs_.Caption()).remove(u'*'));
    const TwipsPoint where =
        context_.besideWindow(window_layout::kCommand7.left, window_layout::kCommand7.top);
    if (SafetyDialogs* safety = context_.ports().safety)
        return safety->confirmRisky(text, where);
    return context_.dialogs().showFormMsg(text, true, where) == 0;
}

void SdCardController::readCard() {
    SdCardSession session = cardSession();
    MakeReadSdCard(session, [this] { showDriveDialog(); });
}

} // namespace pinwright
