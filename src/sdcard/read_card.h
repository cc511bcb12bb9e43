// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sdcard/card_files.h"

#include <QFileInfoList>
#include <QString>

namespace pinwright {

// The read card: the device program set of the program folder's "readsd"
// (runner, plug-ins and a script that copies the device's registered points
// to "R_ResisteredInfo.bin" in the card's root), copied into the card's
// root. Nothing else on the card is added or removed.
class ReadCard {
public:
    ReadCard(QString cardFolder, QString programFolder);

    QString setFolder() const;
    // The runner and plug-ins (from the device programs folder when it is in
    // use) and the set's other files that go onto the card.
    QFileInfoList programFiles() const;
    Status copyProgramSet() const;
    Status build() const;

private:
    QString cardFolder_;
    QString programFolder_;
};

} // namespace pinwright
