// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/cards/sd_card_session.h"
#include "editor/context/editor_context.h"
#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/tab_strip.h"
#include "editor/model/window_controls.h"

#include <QString>
#include <array>

namespace pinwright {

class RowEditingController;

// The SD cards: the designated drive, the write card for the current page
// and the read card, with the buttons that follow the designation. The
// status line tells whether each card was written.
class SdCardController {
public:
    // The controls: the status line's drive label, the runner build line,
    // "ナビから読込" (readButton), "新規"/"追加" from the card (importButtons)
    // and "ナビに出力" (writeButton).
    // Binds "SDカードドライブ指定", the two card buttons and the file menu's
    // read card item.
    SdCardController(EditorContext& context, RowEditingController& rows, WindowControls& controls);
    SdCardController(const SdCardController&) = delete;
    SdCardController& operator=(const SdCardController&) = delete;

    // The designated SD card drive; empty when none.
    const QString& drive() const { return drive_; }
    void setDrive(const QString& drive) { drive_ = drive; }
    // The designated drive is a folder the user chose in its place.
    bool driveIsFolder() const { return driveIsFolder_; }
    // The card-root data file of the current SD operation.
    const QString& dataName() const { return dataName_; }
    void setDataName(const QString& name) { dataName_ = name; }
    // A card for the simulator was agreed to in this run.
    bool simulatorCardAccepted() const { return simulatorCardAccepted_; }
    void setSimulatorCardAccepted(bool accepted) { simulatorCardAccepted_ = accepted; }

    // "SDカードドライブ指定": the drive dialog, then the SD buttons follow the
    // designation.
    void designateDrive();
    // The write card for the current page.
    void writeCard();
    // The read card.
    void readCard();

private:
    // What the card operations use: the ports, the drive and data name held
    // here, and where their messages go.
    SdCardSession cardSession();
    // Keeps the state a card operation handed back.
    void keepState(const SdCardState& state);
    // Opens the drive dialog; the SD buttons are left as they are.
    void showDriveDialog();
    // Asks before an empty page is written to a card; true to go on.
    bool confirmEmptyCardWrite();

    EditorContext& context_;
    RowEditingController& rows_;
    Grid& grid_;
    TabStrip& tabs_;
    Label& driveLabel_;
    Label& runnerLabel_;
    Label& statusText_;
    Button& readButton_;
    std::array<Button, 2>& importButtons_;
    Button& writeButton_;
    QString drive_;
    bool driveIsFolder_ = false;
    QString dataName_;
    bool simulatorCardAccepted_ = false;
};

} // namespace pinwright
