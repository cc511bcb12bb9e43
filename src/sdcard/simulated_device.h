// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace pinwright {

// The simulated navigation device that cards are tried on: a folder of the
// program folder that stands for the device's root "\", kept between runs,
// with the device's registered points under ResidentFlash and the card under
// SDMMC.
inline const QString kSimulatedDeviceFolder = QStringLiteral("simulated-device");
// The device's file of registered points, relative to the device folder.
inline const QString kSimulatedRegisteredInfo =
    QStringLiteral("ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin");
// A file of registered points without a point: its two markers.
inline const QByteArray kEmptyRegisteredInfo = QByteArrayLiteral("\x15\x02\x15\x02");

QString SimulatedDeviceFolder(const QString& programFolder);

// The simulator build of the runner that cards are tried with: the host
// runner of the program folder's write set (else its read set, else the
// build tree's device/ folder beside the program folder), never a
// card's own. Fails, saying why, when neither holds one built for this
// computer.
Result<QString> SimulatorRunnerFolder(const QString& programFolder);

// Lays the device out for a run of the card in `cardFolder`:
// - the registered-points file is created empty when missing, or replaced by
//   `deviceFile` when one is given;
// - SDMMC is emptied and receives the card's files except its runner and
//   plug-ins, and the simulator runner and plug-ins of `runnerFolder` in
//   their place.
// Returns what the card folder held as it was copied, to find afterwards what
// the device wrote onto the card.
struct CardSnapshot {
    QHash<QString, QByteArray> files; // name → contents
};
Result<CardSnapshot> PrepareSimulatedDevice(const QString& deviceFolder, const QString& cardFolder,
                                            const QString& runnerFolder,
                                            const std::optional<QString>& deviceFile);

// The files the run left on the device's card (SDMMC) that are new or changed
// against the snapshot, runner and plug-ins aside; they are copied back into
// the card folder. Returns their names, or the error of the first copy that
// failed.
Result<QStringList> CopyBackCardChanges(const QString& deviceFolder, const QString& cardFolder,
                                        const CardSnapshot& before);

// The device's registered points as the user sees them: how many there are,
// and the file's bytes to tell whether it was replaced.
struct DevicePoints {
    bool exists = false;
    qsizetype count = 0;
    QByteArray bytes;
};
DevicePoints ReadDevicePoints(const QString& deviceFolder);

// The files that a copy cut short by the power left on the device (a
// "<file>.new" or "<file>.old" beside the file copied onto), as device paths
// ("\ResidentFlash\NAVI\User_Japan\RegisteredInfo.bin.old"), by name.
QStringList InterruptedCopyFiles(const QString& deviceFolder);

// "ナビの登録地点: 0 → 12" and whether the file was replaced.
QString DevicePointsChange(const DevicePoints& before, const DevicePoints& after);

} // namespace pinwright
