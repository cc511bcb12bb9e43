// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated device's visible effects in the trace, its start key, and its
// files and directory search.
#include "ce/ce.h"
#include "ce/host/utf.h"
#include "support/traced_device_folder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace pinwright::ce {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls the simulated device's platform functions and checks their results, the files they leave
// below root_ and the tab-separated lines they add to the trace. The base class supplies root_ and
// Trace(), while environment variables steer the device: QR_TRACE for the trace, QR_KEY for the
// held key, QR_CONFINED and QR_DEVICE_ROOT for paths. Tests change these between calls and expect
// the next call to follow. The destructor clears QR_KEY, so a held key does not reach the next
// test.
class HostDevice : public ::testing::Test, protected testing::TracedDeviceFolder {
protected:
    HostDevice() : TracedDeviceFolder("qr_host_") { fs::create_directories(root_ / "SDMMC"); }
    ~HostDevice() override { ::unsetenv("QR_KEY"); }
    void Write(const std::string& relative, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next call. The parent folder must exist already; otherwise nothing is written
        // and no error shows.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& relative) {
        // A missing file reads as an empty string, so a test that must tell the two apart has to
        // check for existence.
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(HostDevice, VisibleEffectsAreTracedOneLineEach) {
    // The trace puts the caption before the text, the reverse of the argument order, and joins the
    // flags into one hexadecimal number.
    EXPECT_EQ(ShowMessageBox(u"本文", u"見出し", kMbOk | kMbIconStop | kMbTopmost), kIdOk);
    ShowCursor(Cursor::Wait);
    ShowCursor(Cursor::Arrow);
    SleepMs(0);
    SleepMs(1);
    PlaySoundFile(u"\\Windows\\startup.wav");
    SendMouseEvent(kMouseMove | kMouseAbsolute, 32640, -5);
    // Neither program exists below the root, so both calls fail, but the attempt is traced all the
    // same. Empty arguments still leave their tab at the end of the line.
    EXPECT_FALSE(ShellOpen(u"\\Windows\\Explorer.exe", u""));
    EXPECT_FALSE(ShellOpen(u"\\SDMMC\\x.exe", u"-a b"));

    EXPECT_THAT(Trace(),
                ElementsAre("MessageBox\t見出し\t本文\t0x40010", "SetCursor\twait",
                            "SetCursor\tarrow", "Sleep\t0", "Sleep\t1",
                            "PlaySound\t\\Windows\\startup.wav", "mouse_event\t0x8001\t32640\t-5",
                            "ShellExecuteEx\topen\t\\Windows\\Explorer.exe\t",
                            "ShellExecuteEx\topen\t\\SDMMC\\x.exe\t-a b"));
}

TEST_F(HostDevice, WithoutTraceNothingIsWritten) {
    ::unsetenv("QR_TRACE");
    SleepMs(0);
    ShowCursor(Cursor::Wait);
    EXPECT_FALSE(fs::exists(root_ / "trace.txt"));
}

TEST_F(HostDevice, HeldKeyComesFromQrKey) {
    EXPECT_FALSE(IsKeyDown(0x0D));
    ::setenv("QR_KEY", "0d", 1);
    EXPECT_TRUE(IsKeyDown(0x0D));
    EXPECT_FALSE(IsKeyDown(0x0E));
    // The value must be exactly two hexadecimal digits. Trying all 256 codes shows that a
    // malformed value holds down no key at all, rather than some other one.
    for (const char* invalid : {"D", "0x0D", "zz", "", "00D"}) {
        ::setenv("QR_KEY", invalid, 1);
        for (int key = 0; key < 256; ++key) {
            EXPECT_FALSE(IsKeyDown(key)) << invalid << " " << key;
        }
    }
}

TEST_F(HostDevice, FilesAreOpenedAndCopiedUnderTheRoot) {
    Write("SDMMC/a.bin", "new");
    Write("old.bin", "older content");

    EXPECT_TRUE(OpenExistingUnshared(u"\\SDMMC\\a.bin"));
    EXPECT_FALSE(OpenExistingUnshared(u"\\SDMMC\\missing.bin"));
    EXPECT_FALSE(OpenExistingUnshared(u"\\SDMMC"));

    EXPECT_TRUE(CopyFileReplacing(u"\\SDMMC\\a.bin", u"\\old.bin"));
    EXPECT_EQ(Read("old.bin"), "new");
    EXPECT_FALSE(CopyFileReplacing(u"\\SDMMC\\missing.bin", u"\\old.bin"));
    // The copy does not create a missing target folder.
    EXPECT_FALSE(CopyFileReplacing(u"\\SDMMC\\a.bin", u"\\nofolder\\x.bin"));
    // Neither successful file operations nor ordinary failures add trace lines.
    EXPECT_THAT(Trace(), IsEmpty());
}

TEST_F(HostDevice, PathsLeavingTheRootAreRefusedLikeMissingFilesAndTraced) {
    Write("SDMMC/a.bin", "new");
    // The folder outside really exists and holds a file, so the failures below come from the
    // refusal and not from a missing file.
    const fs::path outside = root_.parent_path() / (root_.filename().string() + "_outside");
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "host file";
    const std::string name = outside.filename().string();
    const String escape = u"\\..\\" + host::FromUtf8(name) + u"\\secret.txt";

    EXPECT_FALSE(OpenExistingUnshared(escape));
    EXPECT_FALSE(OpenForReading(escape));
    EXPECT_FALSE(CopyFileReplacing(escape, u"\\SDMMC\\copy.txt"));
    EXPECT_FALSE(fs::exists(root_ / "SDMMC" / "copy.txt"));
    EXPECT_FALSE(CopyFileReplacing(u"\\SDMMC\\a.bin", escape));
    // Dropping the first slash and putting two backslashes in front gives \\tmp/... for a folder
    // in /tmp. Read as an absolute host path, it would reach the real file.
    EXPECT_FALSE(OpenExistingUnshared(u"\\\\" + host::FromUtf8(outside.string().substr(1)) +
                                      u"\\secret.txt"));
    EXPECT_THAT(FindFileNames(u"\\..\\" + host::FromUtf8(name) + u"\\*.txt"), IsEmpty());
    EXPECT_FALSE(LoadLibraryFile(escape));
    // Reading the file directly shows that the copy aimed at it did not overwrite it.
    std::ifstream in(outside / "secret.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "host file");
    const std::string refused = "PathRefused\t\\..\\" + name + "\\secret.txt";
    EXPECT_THAT(Trace(), ::testing::Contains(refused));
    fs::remove_all(outside);
}

TEST_F(HostDevice, ConfinedModeKeepsEveryPathAndProgramInsideTheRoot) {
    ::setenv("QR_CONFINED", "1", 1);
    fs::create_directories(root_ / "etc");
    Write("etc/hostname", "inside");
    EXPECT_TRUE(OpenExistingUnshared(u"/etc/hostname"));
    EXPECT_TRUE(OpenExistingUnshared(u"etc\\hostname"));
    // A host program is not started: its path lies under the root, where there is none.
    EXPECT_FALSE(ShellOpen(u"/bin/true", u""));
    // A program inside the root is.
    Write("SDMMC/run.sh", "#!/bin/sh\necho ran > \"$1\"\n");
    // The script needs the execute permission to be started.
    fs::permissions(root_ / "SDMMC" / "run.sh", fs::perms::owner_all);
    // The argument is a host path because the script hands it to the host's shell, which knows
    // nothing of device paths.
    const ProcessHandle started =
        ShellOpen(u"\\SDMMC\\run.sh", host::FromUtf8((root_ / "ran.txt").string()));
    ASSERT_TRUE(started);
    // The script runs in its own process, so its output can be read reliably once it has ended.
    // The wait is limited to 5000 ms.
    WaitForProcess(started, 5000);
    CloseProcess(started);
    EXPECT_EQ(Read("ran.txt"), "ran\n");
    ::unsetenv("QR_CONFINED");
}

TEST_F(HostDevice, DirectorySearchListsMatchingNamesInOrder) {
    for (const char* name : {"Wait.QRX", "Copy.QRX", "notes.txt", "lower.qrx", "Tap.QRX"}) {
        Write(std::string("SDMMC/") + name, "");
    }
    // The files were created in another order, so the result is sorted. lower.qrx is left out
    // because the pattern respects case, and the names come without their folder.
    EXPECT_EQ(FindFileNames(u"\\SDMMC\\*.QRX"),
              (std::vector<String>{u"Copy.QRX", u"Tap.QRX", u"Wait.QRX"}));
    EXPECT_THAT(FindFileNames(u"\\nowhere\\*.QRX"), IsEmpty());
}

TEST_F(HostDevice, ProgramPathIsADevicePathUnderTheRoot) {
    ::setenv("QR_DEVICE_ROOT", fs::path(PINWRIGHT_BINARY_DIR).c_str(), 1);
    const String path = OwnProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), u'\\');
    EXPECT_EQ(path.find(u'/'), String::npos);
    ::setenv("QR_DEVICE_ROOT", root_.c_str(), 1);
    // With the root moved to the test's own folder, the program lies outside it and its path stays
    // a host path.
    EXPECT_EQ(OwnProgramPath().front(), u'/');
}

} // namespace
} // namespace pinwright::ce
