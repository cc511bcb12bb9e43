#include "editor/form1.h"
#include "editor/form2.h"
#include "editor/make_read_sd_card.h"
#include "editor/make_write_sd_card.h"
#include "editor/model/grid_points.h"
#include "editor/window_layout.h"
#include "formats/registered_info_rows.h"
#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"
#include "sdcard/empty_card_question.h"

namespace pinwright {

namespace {

SdCardSession SessionOf(Form1& form) {
    return SdCardSession{
        form.ports().dialogs,          form.ports().clock,
        form.programFolder(),          {form.SDdrive, form.SDdataname, form.simulatorCardAccepted},
        form.besideWindow(2000, 2000), &form.ports().drives};
}

void KeepSdCardState(Form1& form, const SdCardState& state) {
    form.SDdrive = state.SDdrive;
    form.SDdataname = state.SDdataname;
    form.simulatorCardAccepted = state.simulatorCardAccepted;
}

} // namespace

void Form1::wireSdCardEvents() {
    Command8.onClick = [this] { Command8_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    if (MenuItem* item = menufile.item(QStringLiteral("menu_readprogram_sd")))
        item->onClick = [this] { menu_readprogram_sd_Click(); };
}

void Form1::designateSdDrive() {
    Form2 form2(ports_.drives, ports_.dialogs, SDdrive);
    if (const auto designation = form2.Show(besideWindow(500, 500), besideWindow(2000, 2000))) {
        SDdrive = designation->SDdrive;
        Label1.setCaption(designation->label1);
    }
    Label3.setCaption(SDdrive.isEmpty()
                          ? QString()
                          : RunnerBuildLine(CardRunnerOf(programFolder_, kWriteProgramSetFolder)));
}

void Form1::Command8_Click() {
    designateSdDrive();
    const bool designated = !SDdrive.isEmpty();
    Command5.setEnabled(designated);
    Command6[0].setEnabled(designated);
    Command6[1].setEnabled(designated);
    Command7.setEnabled(designated);
}

void Form1::Command7_Click() {
    EndCellEdit();
    if (MSFlexGrid1.Rows() <= 1 && !confirmEmptyCardWrite())
        return;
    KeepSdCardState(*this, MakeWriteSdCard(SessionOf(*this), SSTab1.Caption(), [this] {
        return BuildRegisteredInfoImage(PointsOfGrid(MSFlexGrid1));
    }));
}

// The write card copies the page over the device's registered points: an
// empty page would leave the device with none.
bool Form1::confirmEmptyCardWrite() {
    const QString text = EmptyCardQuestion(QString(SSTab1.Caption()).remove(u'*'));
    const TwipsPoint where =
        besideWindow(window_layout::kCommand7.left, window_layout::kCommand7.top);
    if (ports_.safety)
        return ports_.safety->confirmRisky(text, where);
    return ports_.dialogs.showFormMsg(text, true, where) == 0;
}

void Form1::Command5_Click() {
    menu_readprogram_sd_Click();
}

void Form1::menu_readprogram_sd_Click() {
    KeepSdCardState(*this, MakeReadSdCard(SessionOf(*this), [this] {
        designateSdDrive();
        return SDdrive;
    }));
}

} // namespace pinwright
