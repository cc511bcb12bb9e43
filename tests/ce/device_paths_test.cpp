// SPDX-License-Identifier: GPL-3.0-or-later
#include "ce/host/device_paths.h"
#include "ce/host/utf.h"

#include <gtest/gtest.h>

namespace pinwright::ce::host {
namespace {

namespace fs = std::filesystem;

// Checks how backslash device paths turn into host paths below a root folder and back, and how
// text converts between UTF-8 and UTF-16. Several tests hand the root to the mapping directly;
// others go through ToHostPath and DeviceRoot, which depend on QR_DEVICE_ROOT, QR_CONFINED and the
// flag set by SetConfined. That state belongs to the whole process, so a test that changes it puts
// it back before it ends. An empty host path means that a path was refused.
TEST(DevicePaths, BackslashPathsLieUnderTheDeviceRoot) {
    const fs::path root = "/tmp/device";
    struct Case {
        String path;
        fs::path host;
    };
    // Under the default rule a leading backslash marks a device path. Slash-led and relative paths
    // come back unchanged, without the root in front.
    for (const Case& c : std::vector<Case>{
             {u"\\SDMMC\\W_RegisteredInfo.bin", "/tmp/device/SDMMC/W_RegisteredInfo.bin"},
             {u"\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin",
              "/tmp/device/ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin"},
             {u"\\Windows\\ストラーダ.wav", "/tmp/device/Windows/ストラーダ.wav"},
             {u"/home/user/script.txt", "/home/user/script.txt"},
             {u"relative/file.txt", "relative/file.txt"},
         }) {
        EXPECT_EQ(MapDevicePath(c.path, root), c.host) << ToUtf8(c.path);
    }
}

TEST(DevicePaths, DevicePathsThatWouldLeaveTheRootAreRefused) {
    const fs::path root = "/tmp/device";
    for (const PathRule rule : {PathRule::HostPathsAsTheyAre, PathRule::Confined}) {
        // After the leading backslash a forward slash separates folders too: \SDMMC/../../../x
        // goes one folder down and three up, so it ends above the root.
        for (const String& path : std::vector<String>{
                 u"\\..\\etc\\passwd", u"\\SDMMC\\..\\..\\x", u"\\..", u"\\\\etc\\passwd",
                 u"\\\\server\\share\\x", u"\\/etc/passwd", u"\\SDMMC/../../../x"}) {
            EXPECT_EQ(MapDevicePath(path, root, rule), fs::path()) << ToUtf8(path);
        }
        // ".." that stays inside is fine.
        EXPECT_EQ(MapDevicePath(u"\\SDMMC\\..\\Windows\\a.wav", root, rule),
                  fs::path("/tmp/device/Windows/a.wav"));
    }
}

TEST(DevicePaths, ALinkLeadingOutOfTheRootIsRefused) {
    const fs::path root = fs::temp_directory_path() / "qr_paths_link_root";
    // Leftovers of an aborted run must go first, since creating a link that already exists throws.
    fs::remove_all(root);
    fs::create_directories(root / "SDMMC");
    fs::create_directory_symlink("/etc", root / "SDMMC" / "out");
    // The path holds no "..", so its text alone looks harmless; the refusal depends on following
    // the link on disk.
    EXPECT_EQ(MapDevicePath(u"\\SDMMC\\out\\passwd", root), fs::path());
    EXPECT_EQ(MapDevicePath(u"\\SDMMC\\in.txt", root), root / "SDMMC" / "in.txt");
    fs::remove_all(root);
}

TEST(DevicePaths, ConfinedModeMapsEveryPathInsideTheRoot) {
    const fs::path root = "/tmp/device";
    struct Case {
        String path;
        fs::path host;
    };
    // Confined, a leading slash, a leading backslash and no separator at all mean the same place
    // below the root. Climbing out and the empty path give no host path.
    for (const Case& c : std::vector<Case>{
             {u"\\SDMMC\\a.txt", "/tmp/device/SDMMC/a.txt"},
             {u"SDMMC\\a.txt", "/tmp/device/SDMMC/a.txt"},
             {u"/home/user/script.txt", "/tmp/device/home/user/script.txt"},
             {u"relative/file.txt", "/tmp/device/relative/file.txt"},
             {u"../outside", ""},
             {u"/../../outside", ""},
             {u"", ""},
         }) {
        EXPECT_EQ(MapDevicePath(c.path, root, PathRule::Confined), c.host) << ToUtf8(c.path);
    }
}

TEST(DevicePaths, ConfinedModeComesFromTheEnvironmentOrTheProgram) {
    ::setenv("QR_DEVICE_ROOT", "/tmp/named", 1);
    ::unsetenv("QR_CONFINED");
    EXPECT_FALSE(Confined());
    // The root is already set here, yet the path stays as it is: confinement moves slash-led
    // paths, not the root variable.
    EXPECT_EQ(ToHostPath(u"/etc/passwd"), fs::path("/etc/passwd"));
    ::setenv("QR_CONFINED", "1", 1);
    EXPECT_TRUE(Confined());
    EXPECT_EQ(ToHostPath(u"/etc/passwd"), fs::path("/tmp/named/etc/passwd"));
    ::unsetenv("QR_CONFINED");
    // QR_CONFINED is unset by now, so the program's own flag has to be enough. It must be cleared
    // again or it would reach later tests.
    SetConfined(true);
    EXPECT_TRUE(Confined());
    EXPECT_EQ(ToHostPath(u"/etc/passwd"), fs::path("/tmp/named/etc/passwd"));
    SetConfined(false);
    EXPECT_FALSE(Confined());
    ::unsetenv("QR_DEVICE_ROOT");
}

TEST(DevicePaths, HostFilesUnderTheRootAreShownAsDevicePaths) {
    const fs::path root = fs::temp_directory_path() / "qr_paths_root";
    EXPECT_EQ(DevicePathOf(root / "SDMMC" / "quellrunner", root), u"\\SDMMC\\quellrunner");
    EXPECT_EQ(DevicePathOf(root / "SDMMC" / "." / "x.txt", root), u"\\SDMMC\\x.txt");
    EXPECT_EQ(DevicePathOf("/elsewhere/quellrunner", root), u"/elsewhere/quellrunner");
    // The sibling's name begins with the root's whole text, so a plain string prefix test would
    // wrongly take it for a file inside.
    EXPECT_EQ(DevicePathOf(root.string() + "-sibling/file", root),
              FromUtf8(root.string() + "-sibling/file"));
}

TEST(DevicePaths, RootDefaultsToTheParentOfTheProgramsFolder) {
    ::unsetenv("QR_DEVICE_ROOT");
    // For a program at /a/b/prog the default root is /a.
    EXPECT_EQ(DeviceRoot(), ProgramFile().parent_path().parent_path());
    ::setenv("QR_DEVICE_ROOT", "/tmp/named", 1);
    EXPECT_EQ(DeviceRoot(), fs::path("/tmp/named"));
    EXPECT_EQ(ToHostPath(u"\\SDMMC\\a"), fs::path("/tmp/named/SDMMC/a"));
    ::unsetenv("QR_DEVICE_ROOT");
}

TEST(Utf, RoundTripsAndReplacesBrokenText) {
    EXPECT_EQ(ToUtf8(u"コピー\U0001F600"), "コピー\U0001F600");
    EXPECT_EQ(FromUtf8("コピー\U0001F600"), u"コピー\U0001F600");
    // Half a surrogate pair encodes no character and becomes U+FFFD.
    EXPECT_EQ(ToUtf8(String(1, char16_t(0xD800))), "\uFFFD");
    // The literal is split so that b is not read as another hex digit of \xff. The cut-off
    // sequence e3 82 gives two replacement characters, one for each byte.
    EXPECT_EQ(FromUtf8("a\xff"
                       "b\xe3\x82"),
              u"a\uFFFDb\uFFFD\uFFFD");
}

} // namespace
} // namespace pinwright::ce::host
