// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clock.h"
#include "sdcard/card_files.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QString>

namespace pinwright {

// The write card: the device program set of the program folder's "writesd",
// the runner script "Quellrunner.txt" and the page as "W_RegisteredInfo.bin",
// all in the card's root. Each step is separate so that the editor can ask
// and report between them; build() makes the whole card without questions.
// The old script is removed first and the new one written last, after the
// data file, so that a card left half-written never pairs a script with an
// old or missing data file.
class WriteCard {
public:
    WriteCard(QString cardFolder, QString programFolder, const Clock& clock);

    QString setFolder() const;
    // The runner and plug-ins (from the device programs folder when it is in
    // use) and the set's other files that go onto the card.
    QFileInfoList programFiles() const;
    QString scriptPath() const;
    QString dataPath() const;

    Status copyProgramSet() const;
    // Removes an old script; fails when one is still there afterwards.
    Status removeOldScript() const;
    Status writeScript(const QString& tabCaption) const;
    // Replaces the data file with the file image of the page.
    Status writeData(const QByteArray& registeredInfo) const;
    // The data file on the card is the one just written (its time is now);
    // fails, naming the file, when it is not.
    Status checkDataIsFresh() const;

    Status build(const QString& tabCaption, const QByteArray& registeredInfo) const;

private:
    QString cardFolder_;
    QString programFolder_;
    const Clock& clock_;
};

// The bytes of the write card's script for the page with this tab caption:
// code page 932, CR LF after each of the nine lines.
QByteArray WriteCardScriptBytes(const QString& tabCaption);

} // namespace pinwright
