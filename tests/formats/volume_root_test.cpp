// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ports/drive_list.h"
#include "fakes/fake_ports.h"
#include "support/qt_printers.h"

#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {
// The system's own answer through the port's default.
class SystemVolumes : public DriveList {
public:
    // Lists no drives, so volumeRootOf, which is not overridden here, has to find its answer
    // without them.
    std::vector<DriveInfo> removableDrives() override { return {}; }
};
} // namespace

TEST(VolumeRoot, PathsNotYetCreatedBelongToTheVolumeOfTheirNearestFolder) {
    QTemporaryDir dir;
    SystemVolumes volumes;
    const QString expected = QStorageInfo(dir.path()).rootPath();
    ASSERT_FALSE(expected.isEmpty());
    // Neither DRIVE nor sub has been created, so the answer has to come from the nearest folder
    // above that exists, the temporary one.
    EXPECT_EQ(volumes.volumeRootOf(dir.filePath(QStringLiteral("DRIVE/sub/x.poi"))), expected);
    EXPECT_EQ(volumes.volumeRootOf(dir.path()), expected);
}

TEST(VolumeRoot, FakeAnswersTheLongestListedDrive) {
    pinwright::testing::FakeDriveList drives;
    drives.drives = {{QStringLiteral("/media/me"), {}, 0, 0},
                     {QStringLiteral("/media/me/CARD"), {}, 0, 0}};
    EXPECT_EQ(drives.volumeRootOf(QStringLiteral("/media/me/CARD/x.poi")),
              QStringLiteral("/media/me/CARD"));
    // CARD2 begins with the text of the listed CARD path but is a different folder, so a match
    // must end at a separator. The shorter /media/me is then the longest match, and a path under
    // no listed drive gets the root.
    EXPECT_EQ(drives.volumeRootOf(QStringLiteral("/media/me/CARD2/x.poi")),
              QStringLiteral("/media/me"));
    EXPECT_EQ(drives.volumeRootOf(QStringLiteral("/home/me/x.poi")), QStringLiteral("/"));
}
