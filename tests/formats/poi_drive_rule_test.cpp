// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/poi_drive_rule.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;

// The comparison ignores case and looks at five characters only: below the root /media/me/CARD,
// "drive/x.poi" passes, and so does "DRIVEX/x.poi", whose sixth character is not looked at. A root
// with a slash at its end gives the same answer as one without.
TEST(PoiDriveRule, ComparesTheFiveCharactersAfterTheDriveRoot) {
    const struct {
        const char* path;
        const char* root;
        bool passes;
        // The path is given for passing rows too, and keeps nothing of the folders but the root:
        // DRIVE/sub/x.poi passes and still becomes DRIVE/x.poi.
        const char* redirected;
    } cases[] = {
        // The card mounted at /media/me/CARD stands for E:\.
        {"/media/me/CARD/drive/x.poi", "/media/me/CARD", true, "/media/me/CARD/DRIVE/x.poi"},
        {"/media/me/CARD/DRIVEX/x.poi", "/media/me/CARD/", true, "/media/me/CARD/DRIVE/x.poi"},
        {"/media/me/CARD/DRIVE/sub/x.poi", "/media/me/CARD", true, "/media/me/CARD/DRIVE/x.poi"},
        {"/media/me/CARD/data/spot.poi", "/media/me/CARD", false, "/media/me/CARD/DRIVE/spot.poi"},
        {"/media/me/CARD/x.poi", "/media/me/CARD", false, "/media/me/CARD/DRIVE/x.poi"},
        // C:\Users\x.poi: the system volume mounted at /.
        {"/Users/x.poi", "/", false, "/DRIVE/x.poi"},
        {"/home/me/DRIVE/x.poi", "/", false, "/DRIVE/x.poi"},
        // The DRIVE folder of the card's own volume, not of the folder above it.
        {"/media/DRIVE/CARD/x.poi", "/media/DRIVE/CARD", false, "/media/DRIVE/CARD/DRIVE/x.poi"},
    };
    // The checks in the loop are EXPECTs, so a row that fails is reported with its path and the
    // rows after it still run.
    for (const auto& c : cases) {
        const PoiDriveCheck check =
            CheckPoiDrive(QString::fromUtf8(c.path), QString::fromUtf8(c.root));
        EXPECT_EQ(check.inDriveFolder, c.passes) << c.path;
        EXPECT_EQ(check.redirectedPath, QString::fromUtf8(c.redirected)) << c.path;
    }
}

TEST(PoiDriveRule, DriveFolderLiesAtTheRootOfTheVolume) {
    EXPECT_EQ(
        CheckPoiDrive(QStringLiteral("/media/me/CARD/a/b.poi"), QStringLiteral("/media/me/CARD"))
            .driveFolder,
        QStringLiteral("/media/me/CARD/DRIVE"));
    // The root "/" already ends in a slash, so joining it with the folder must not give "//DRIVE".
    EXPECT_EQ(CheckPoiDrive(QStringLiteral("/x.poi"), QStringLiteral("/")).driveFolder,
              QStringLiteral("/DRIVE"));
}
