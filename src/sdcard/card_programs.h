// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sdcard/program_build.h"

#include <QFileInfoList>
#include <QString>

namespace pinwright {

// The folder of the program folder that holds the user's own build of the
// device programs (the runner "Quellrunner.exe" and its ".QRX" plug-ins,
// built for the navigation device). Setting up a program folder never
// touches it.
inline const QString kDeviceProgramsFolder = QStringLiteral("devicesd");

QString DeviceProgramsFolder(const QString& programFolder);

// The runner under either of its names ("quellrunner" on this computer,
// "Quellrunner.exe" on Windows), in any case.
bool IsRunnerFileName(const QString& fileName);
// The runner or a plug-in (".QRX" in any case).
bool IsDeviceProgramFileName(const QString& fileName);

// The device programs folder is in use: it holds a "Quellrunner.exe" (in any
// case) and at least one ".QRX".
bool HasDevicePrograms(const QString& programFolder);

// The files that go onto a card of the program set `setName` ("writesd" or
// "readsd"), in name order (case aside). With device programs in use, the runner and
// plug-ins come from the device programs folder and only the set's other
// files (the read card's script) from the set folder; otherwise all of them
// come from the set folder.
QFileInfoList CardProgramFiles(const QString& programFolder, const QString& setName);

// The runner a card of the set gets, and its build.
struct CardRunner {
    bool found = false;
    QString path;
    ProgramBuild build;
};
CardRunner CardRunnerOf(const QString& programFolder, const QString& setName);

// One line on the runner for the user: "Quellrunner: " and its build, or
// that the set has none.
QString RunnerBuildLine(const CardRunner& runner);

} // namespace pinwright
