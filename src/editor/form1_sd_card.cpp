#include "editor/form1.h"
#include "editor/model/grid_points.h"
#include "formats/registered_info_rows.h"
#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"
#include "sdcard/empty_card_question.h"
#include "sdcard/form2.h"
#include "sdcard/make_read_sd_card.h"
#include "sdcard/make_write_sd_card.h"

namespace pinwright {

namespace {

SdCardSession SessionOf(Form1& form) {
    return SdCardSession{form.ports().dialogs, form.ports().clock,
                         form.programFolder(), form.SDdrive,
                         form.SDdataname,      form.besideWindow(2000, 2000),
                         &form.ports().drives, &form.simulatorCardAccepted};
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
    Form2 form2(ports_.drives, ports_.dialogs, SDdrive,
                [this](const QString& text) { Label1.setCaption(text); });
    form2.Show(besideWindow(500, 500), besideWindow(2000, 2000));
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
    SdCardSession session = SessionOf(*this);
    MakeWriteSdCard(session, SSTab1.Caption(),
                    [this] { return buildRegisteredInfo(PointsOfGrid(MSFlexGrid1)); });
}

// The write card copies the page over the device's registered points: an
// empty page would leave the device with none.
bool Form1::confirmEmptyCardWrite() {
    const QString text = EmptyCardQuestion(QString(SSTab1.Caption()).remove(u'*'));
    const TwipsPoint where = besideWindow(Command7.Left(), Command7.Top());
    if (ports_.safety)
        return ports_.safety->confirmRisky(text, where);
    return ports_.dialogs.showFormMsg(text, true, where) == 0;
}

void Form1::Command5_Click() {
    menu_readprogram_sd_Click();
}

void Form1::menu_readprogram_sd_Click() {
    SdCardSession session = SessionOf(*this);
    MakeReadSdCard(session, [this] { designateSdDrive(); });
}

} // namespace pinwright
