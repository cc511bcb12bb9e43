// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// Gorilla and Strada devices take .poi files from a folder named DRIVE at
// the root of their card. A path passes when the five characters that follow
// its drive root read "DRIVE" in any letter case (so ".../DRIVEX/x.poi" and
// ".../DRIVE/sub/x.poi" pass too).
//
// `driveRoot` is the root of the volume that holds the path: "E:\" on
// Windows, the mount point ("/media/me/CARD", or "/") on Linux.
struct PoiDriveCheck {
    bool inDriveFolder = false;
    QString driveFolder;    // the DRIVE folder at the root of that volume
    QString redirectedPath; // the same file name inside driveFolder
};

PoiDriveCheck CheckPoiDrive(const QString& path, const QString& driveRoot);

} // namespace pinwright
