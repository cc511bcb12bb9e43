// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated device's file operations behind the all-or-nothing copy, and
// its power cuts after a number of bytes written or of file operations.
#include "ce/ce.h"
#include "support/traced_device_folder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pinwright::ce {
namespace {

namespace fs = std::filesystem;

// Exercises the file operations that an all-or-nothing copy is built from, and the simulated power
// cut that can stop them midway. The cut kills the calling process with SIGKILL, so the power cut
// tests run their operations in a forked child. The parent then judges by the child's wait status,
// by the files left below root_ and, for the byte limit, by the trace. The fixture prepares the
// two folders SDMMC and Folder, the latter standing in wherever an operation must refuse a folder.
class HostFiles : public ::testing::Test, protected testing::TracedDeviceFolder {
protected:
    HostFiles() : TracedDeviceFolder("qr_files_") {
        fs::create_directories(root_ / "SDMMC");
        fs::create_directories(root_ / "Folder");
    }
    void Write(const std::string& relative, const std::string& bytes) {
        // Opening for output empties an existing file, so repeated cases can write to the same
        // name. The stream closes with the statement, before a child is forked.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& relative) {
        // A missing file gives an empty string, the same as an empty file.
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Runs `work` in a child process with the given environment added; true when
// the child was killed by SIGKILL, false when it ended by itself.
bool KilledWhileRunning(const std::vector<std::pair<std::string, std::string>>& environment,
                        const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The child changes its own copy of the environment, so the limits of one case do not
        // reach the parent or the next case.
        for (const auto& [name, value] : environment) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        // A child that survives the work must leave through _exit. Returning would run the rest of
        // the tests a second time and tear down the fixture that the parent still uses.
        // Expectations failing inside the work would be lost with the child, so checks belong in
        // the parent.
        work();
        ::_exit(0);
    }
    // Zero reads as a normal exit, so a failed wait does not count as a kill.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The period of 23 does not divide a power of two, so a piece written at the wrong offset
        // shows. Byte 0 is 'a', while byte 65536 is 'j', because 65536 % 23 is 9.
        bytes[i] = static_cast<char>('a' + i % 23);
    }
    return bytes;
}

TEST_F(HostFiles, FileExistsOnlyForFiles) {
    Write("SDMMC/a.bin", "a");
    const struct {
        String path;
        bool exists;
    } cases[] = {
        {u"\\SDMMC\\a.bin", true},
        {u"\\SDMMC\\b.bin", false},
        {u"\\Folder", false},
        {u"\\..\\outside.bin", false},
        {u"", false},
    };
    for (const auto& c : cases) {
        // Narrowing each unit to a char works for the label because these paths are plain ASCII.
        EXPECT_EQ(FileExists(c.path), c.exists) << std::string(c.path.begin(), c.path.end());
    }
}

TEST_F(HostFiles, RenameNeverReplacesAFile) {
    Write("SDMMC/a.bin", "first");
    Write("SDMMC/b.bin", "second");
    // A POSIX rename would replace the target without a word. Here the call must fail and leave
    // both files as they were.
    EXPECT_FALSE(RenameFile(u"\\SDMMC\\a.bin", u"\\SDMMC\\b.bin"));
    EXPECT_EQ(Read("SDMMC/a.bin"), "first");
    EXPECT_EQ(Read("SDMMC/b.bin"), "second");

    EXPECT_TRUE(RenameFile(u"\\SDMMC\\a.bin", u"\\SDMMC\\c.bin"));
    EXPECT_FALSE(fs::exists(root_ / "SDMMC/a.bin"));
    EXPECT_EQ(Read("SDMMC/c.bin"), "first");
    EXPECT_FALSE(RenameFile(u"\\SDMMC\\missing.bin", u"\\SDMMC\\d.bin"));
    // The target name is free, so the refusal is due to the source being a folder.
    EXPECT_FALSE(RenameFile(u"\\Folder", u"\\Moved"));
    EXPECT_TRUE(fs::is_directory(root_ / "Folder"));
}

TEST_F(HostFiles, DeleteTakesFilesOnly) {
    Write("SDMMC/a.bin", "a");
    EXPECT_TRUE(DeleteFileAt(u"\\SDMMC\\a.bin"));
    EXPECT_FALSE(fs::exists(root_ / "SDMMC/a.bin"));
    EXPECT_FALSE(DeleteFileAt(u"\\SDMMC\\a.bin"));
    EXPECT_FALSE(DeleteFileAt(u"\\Folder"));
    EXPECT_TRUE(fs::is_directory(root_ / "Folder"));
}

TEST_F(HostFiles, FlushNeedsAnExistingFile) {
    Write("SDMMC/a.bin", "a");
    EXPECT_TRUE(FlushFileToStorage(u"\\SDMMC\\a.bin"));
    EXPECT_FALSE(FlushFileToStorage(u"\\SDMMC\\missing.bin"));
    EXPECT_FALSE(FlushFileToStorage(u"\\Folder"));
}

TEST_F(HostFiles, SameBytesComparesWholeFilesAcrossBlocks) {
    const std::string large = Pattern(10000);
    std::string changedLate = large;
    // The changed byte lies far into the 10000 bytes, so comparing just the beginning would miss
    // it.
    changedLate[9000] = '!';
    const struct {
        const char* what;
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {"equal", "points", "points", true},
        {"both empty", "", "", true},
        {"last byte differs", "points", "pointz", false},
        {"second longer", "points", "points!", false},
        {"first longer", "points!", "points", false},
        {"one empty", "", "x", false},
        {"large equal", large, large, true},
        {"large, differs in a later block", large, changedLate, false},
    };
    for (const auto& c : cases) {
        Write("SDMMC/first.bin", c.first);
        Write("SDMMC/second.bin", c.second);
        EXPECT_EQ(FilesHaveSameBytes(u"\\SDMMC\\first.bin", u"\\SDMMC\\second.bin"), c.same)
            << c.what;
    }
    // A file that cannot be opened equals nothing, whichever side it is on.
    EXPECT_FALSE(FilesHaveSameBytes(u"\\SDMMC\\first.bin", u"\\SDMMC\\missing.bin"));
    EXPECT_FALSE(FilesHaveSameBytes(u"\\SDMMC\\missing.bin", u"\\SDMMC\\first.bin"));
}

TEST_F(HostFiles, BlockReadingReadsTheFileToItsEnd) {
    Write("SDMMC/a.bin", "abcdefg");
    const BlockFile file = OpenForBlockReading(u"\\SDMMC\\a.bin");
    ASSERT_TRUE(file);
    char buffer[4] = {};
    // Seven bytes through a four-byte buffer arrive as 4, then 3, then 0 at the end of the file.
    EXPECT_EQ(ReadBlock(file, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    EXPECT_EQ(ReadBlock(file, buffer, sizeof buffer), 3);
    // The return value tells how much of the buffer belongs to this block, so the fourth byte is
    // left out of the comparison.
    EXPECT_EQ(std::string(buffer, 3), "efg");
    EXPECT_EQ(ReadBlock(file, buffer, sizeof buffer), 0);
    CloseBlockFile(file);
    EXPECT_FALSE(OpenForBlockReading(u"\\SDMMC\\missing.bin"));
    EXPECT_FALSE(OpenForBlockReading(u"\\Folder"));
    // An invalid handle gives -1, which keeps an error apart from the 0 of a finished file.
    EXPECT_EQ(ReadBlock(BlockFile{}, buffer, sizeof buffer), -1);
}

TEST_F(HostFiles, PowerCutAfterTheNthByteWritten) {
    // More than one of the copy's 64 KiB pieces.
    const std::string source = Pattern(70000);
    Write("SDMMC/source.bin", source);
    // The cut comes as soon as the limit is reached: 70000 still kills the child although the
    // whole file is written, while 70001 is not reached. 65536 and 65537 lie on either side of the
    // border between two pieces. A limit that is not a number means no cut.
    const struct {
        std::string limit;
        std::size_t written;
        bool cut;
    } cases[] = {
        {"1", 1, true},          {"536", 536, true},
        {"65536", 65536, true},  {"65537", 65537, true},
        {"69999", 69999, true},  {"70000", 70000, true},
        {"70001", 70000, false}, {"not a number", 70000, false},
    };
    for (const auto& c : cases) {
        // Without this the trace and the copy of the previous case could pass for results of this
        // one.
        fs::remove(root_ / "trace.txt");
        fs::remove(root_ / "SDMMC/copy.bin");
        const bool cut = KilledWhileRunning({{"QR_POWER_CUT_AFTER_BYTES", c.limit}}, [] {
            CopyFileReplacing(u"\\SDMMC\\source.bin", u"\\SDMMC\\copy.bin");
        });
        EXPECT_EQ(cut, c.cut) << c.limit;
        // The bytes up to the cut must survive the kill, so they cannot still be waiting in a
        // buffer of the child.
        EXPECT_EQ(Read("SDMMC/copy.bin"), source.substr(0, c.written)) << c.limit;
        EXPECT_EQ(Trace(),
                  c.cut ? std::vector<std::string>{"PowerCut\tbytes"} : std::vector<std::string>{})
            << c.limit;
    }
}

TEST_F(HostFiles, PowerCutAfterTheKthFileOperationCountedAcrossTheProcess) {
    // The child copies, renames and deletes, in that order, and the cut follows the operation that
    // reaches the limit. With limit 3 and 2 already done, the copy is the third operation, so the
    // rename does not happen. With limit 5 and 2 done, all three finish before the cut. Limit 4
    // with none done is not reached.
    const struct {
        std::string limit;
        std::string doneBefore; // counted by another copy of the platform layer
        bool copied, renamed, deleted, cut;
    } cases[] = {
        {"1", "", true, false, false, true},  {"2", "", true, true, false, true},
        {"3", "", true, true, true, true},    {"4", "", true, true, true, false},
        {"3", "2", true, false, false, true}, {"5", "2", true, true, true, true},
    };
    for (const auto& c : cases) {
        fs::remove_all(root_ / "SDMMC");
        fs::create_directories(root_ / "SDMMC");
        Write("SDMMC/source.bin", "points");
        Write("SDMMC/gone.bin", "to delete");
        std::vector<std::pair<std::string, std::string>> environment{
            {"QR_POWER_CUT_AFTER_OPS", c.limit}};
        if (!c.doneBefore.empty()) {
            // The count is left out of the environment when the case has none, so those cases also
            // cover the unset variable.
            environment.emplace_back("QR_POWER_CUT_OPS_DONE", c.doneBefore);
        }
        const bool cut = KilledWhileRunning(environment, [] {
            CopyFileReplacing(u"\\SDMMC\\source.bin", u"\\SDMMC\\copy.bin");
            RenameFile(u"\\SDMMC\\copy.bin", u"\\SDMMC\\renamed.bin");
            DeleteFileAt(u"\\SDMMC\\gone.bin");
        });
        const std::string label = c.limit + "/" + c.doneBefore;
        EXPECT_EQ(cut, c.cut) << label;
        // The copy counts as made under either name, since a completed rename has moved it.
        EXPECT_EQ(fs::exists(root_ / "SDMMC/copy.bin") || fs::exists(root_ / "SDMMC/renamed.bin"),
                  c.copied)
            << label;
        EXPECT_EQ(fs::exists(root_ / "SDMMC/renamed.bin"), c.renamed) << label;
        EXPECT_EQ(!fs::exists(root_ / "SDMMC/gone.bin"), c.deleted) << label;
    }
}

} // namespace
} // namespace pinwright::ce
