// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// Files in the card's root and on the device that the SD cards use.
inline const QString kCardScriptName = QStringLiteral("Quellrunner.txt");
inline const QString kWriteCardDataName = QStringLiteral("W_RegisteredInfo.bin");
inline const QString kReadCardDataName = QStringLiteral("R_ResisteredInfo.bin");
inline const QString kDeviceCardDataPath = QStringLiteral("\\SDMMC\\W_RegisteredInfo.bin");
inline const QString kDeviceRegisteredInfoPath =
    QStringLiteral("\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin");

// The device program sets in the program folder.
inline const QString kWriteProgramSetFolder = QStringLiteral("writesd");
inline const QString kReadProgramSetFolder = QStringLiteral("readsd");

} // namespace pinwright
