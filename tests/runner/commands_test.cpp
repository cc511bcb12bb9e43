// SPDX-License-Identifier: GPL-3.0-or-later
// The five commands carried out by the runner with the real plug-ins on the
// simulated device, checked by their files and their trace.
#include "runner/device_root.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace pinwright::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets a fresh device folder holding the runner and all five plug-ins. Tests put files
// in place, run a script through RunScript, then check the files and the returned trace.
class Commands : public ::testing::Test {
protected:
    Commands() { device.AddAllPlugins(); }

    // Overwrites the script on the card and starts a new runner process for it, so one test can
    // call this repeatedly. The script is named by its device path, with backslashes.
    RunnerResult RunScript(const std::string& script) {
        device.WriteFile("SDMMC/Quellrunner.txt", script);
        return device.Run({"\\SDMMC\\Quellrunner.txt"});
    }

    DeviceRoot device;
};

// The old content is longer on purpose: overwriting it without truncation would leave "new points,
// longer".
TEST_F(Commands, CopyReplacesAnExistingFile) {
    device.WriteFile("SDMMC/W_RegisteredInfo.bin", "new points");
    device.WriteFile("ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin", "old points, longer");

    const RunnerResult result =
        RunScript(":COPY\r\n\\SDMMC\\W_RegisteredInfo.bin\r\n"
                  "\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin\r\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(device.ReadFile("ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin"), "new points");
    EXPECT_THAT(result.trace,
                ElementsAre("SetCursor\twait", "Sleep\t0", "SetCursor\tarrow", "Sleep\t0"));
}

// The failed copy shows in neither the exit code nor the later commands: the runner still ends
// with 0 and NOTICE is carried out. No cursor lines appear, because the missing source is found
// before the wait cursor is set.
TEST_F(Commands, CopyWithMissingSourceReportsItAndTheScriptGoesOn) {
    device.WriteFile("ResidentFlash/keep.bin", "kept");

    const RunnerResult result =
        RunScript(":COPY\r\n\\SDMMC\\missing.bin\r\n\\ResidentFlash\\keep.bin\r\n"
                  ":NOTICE\r\n\r\nnext\r\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(device.ReadFile("ResidentFlash/keep.bin"), "kept");
    EXPECT_THAT(
        result.trace,
        ElementsAre("MessageBox\tQuellrunner:Copy\tコピー元ファイルが存在しません。\t0x40010",
                    "MessageBox\t\tnext\t0x40000"));
}

// An existing path is not enough for a source. A folder gets the same message as a missing file,
// and no destination is created.
TEST_F(Commands, CopyOfAFolderIsReportedAsMissingSource) {
    std::filesystem::create_directories(device.Root() / "ResidentFlash/folder");

    const RunnerResult result =
        RunScript(":COPY\r\n\\ResidentFlash\\folder\r\n\\SDMMC\\out.bin\r\n");

    EXPECT_THAT(
        result.trace,
        ElementsAre("MessageBox\tQuellrunner:Copy\tコピー元ファイルが存在しません。\t0x40010"));
    EXPECT_FALSE(std::filesystem::exists(device.Card() / "out.bin"));
}

// The script holds Shift_JIS bytes while the trace is compared as readable text, so the runner has
// to convert the line rather than pass its bytes through. The empty line after the tag is the
// caption and shows as an empty field.
TEST_F(Commands, NoticeWithEmptyCaptionShowsItsShiftJisText) {
    // "旅行をSDカードからナビにコピーしました｡" as the editor writes it.
    const RunnerResult result = RunScript(
        ":NOTICE\r\n\r\n\x97\xb7\x8d\x73\x82\xf0SD\x83\x4a\x81\x5b\x83\x68\x82\xa9\x82\xe7"
        "\x83\x69\x83\x72\x82\xc9\x83\x52\x83\x73\x81\x5b\x82\xb5\x82\xdc\x82\xb5\x82\xbd\xa1\r\n");

    EXPECT_THAT(result.trace,
                ElementsAre("MessageBox\t\t旅行をSDカードからナビにコピーしました｡\t0x40000"));
}

TEST_F(Commands, TapHitsTheCentreOfTheScreen) {
    const RunnerResult result = RunScript(":TAP\r\n160,120\r\n");

    EXPECT_THAT(result.trace,
                ElementsAre("mouse_event\t0x8001\t32640\t32760", "mouse_event\t0x2\t0\t0",
                            "mouse_event\t0x4\t0\t0", "Sleep\t100"));
}

// Checks that the simulated sleep really takes time and is not merely traced: 30 tenths are 3000
// ms. Only a lower bound is tested, since starting the process adds an unknown amount.
TEST_F(Commands, WaitPausesInTenthsOfASecond) {
    const auto start = std::chrono::steady_clock::now();
    const RunnerResult result = RunScript(":WAIT\r\n30\r\n:WAIT\r\n0\r\n");
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_THAT(result.trace, ElementsAre("SetCursor\twait", "Sleep\t0", "Sleep\t3000",
                                          "SetCursor\tarrow", "Sleep\t0", "SetCursor\twait",
                                          "Sleep\t0", "Sleep\t0", "SetCursor\tarrow", "Sleep\t0"));
    EXPECT_GE(elapsed, std::chrono::milliseconds(3000));
}

// The script writes its argument count and arguments beside itself. With an empty parameter line
// the count is 0, followed by the separating space, hence "0 " and a newline. The second command
// names a program that does not exist; it is traced all the same and the exit code stays 0.
TEST_F(Commands, ExecStartsTheProgramWithEmptyParameters) {
    device.WriteFile("SDMMC/tool.sh",
                     "#!/bin/sh\necho \"$# $*\" > \"$(dirname \"$0\")/ran.txt\"\n");
    // WriteFile creates an ordinary file, so the execute permission has to be added for the
    // program to start.
    std::filesystem::permissions(device.Card() / "tool.sh", std::filesystem::perms::owner_all);

    const RunnerResult result =
        RunScript(":EXEC\r\n\\SDMMC\\tool.sh\r\n\r\n:EXEC\r\n\\SDMMC\\missing.exe\r\n-x\r\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.trace, ElementsAre("ShellExecuteEx\topen\t\\SDMMC\\tool.sh\t",
                                          "ShellExecuteEx\topen\t\\SDMMC\\missing.exe\t-x"));
    // The runner waits up to a second for the program; give a slow machine more.
    for (int i = 0; i < 50 && !std::filesystem::exists(device.Card() / "ran.txt"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(device.ReadFile("SDMMC/ran.txt"), "0 \n");
}

// Tries to leave the root in both directions, once with the outside file as the source and once as
// the destination. Neither may happen: got.txt must not appear, and secret.txt must still hold
// "host".
TEST_F(Commands, PathsLeavingTheDeviceRootAreRefusedAndTraced) {
    // The folder is a sibling of the device root. Its name derives from the root's unique name, so
    // parallel runs do not collide.
    const std::filesystem::path outside =
        device.Root().parent_path() / (device.Root().filename().string() + "_host");
    std::filesystem::create_directories(outside);
    { std::ofstream(outside / "secret.txt") << "host"; }
    const std::string up = "\\..\\" + outside.filename().string();
    device.WriteFile("SDMMC/a.bin", "device");

    const RunnerResult result =
        RunScript(":COPY\r\n" + up + "\\secret.txt\r\n\\SDMMC\\got.txt\r\n" +
                  ":COPY\r\n\\SDMMC\\a.bin\r\n" + up + "\\secret.txt\r\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(device.Card() / "got.txt"));
    std::ifstream in(outside / "secret.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "host");
    // Contains leaves the other trace lines open; only the refusal and the missing-source message
    // are fixed.
    EXPECT_THAT(result.trace, ::testing::Contains("PathRefused\t" + up + "\\secret.txt"));
    EXPECT_THAT(result.trace,
                ::testing::Contains(
                    "MessageBox\tQuellrunner:Copy\tコピー元ファイルが存在しません。\t0x40010"));
    // This folder lies outside the root, so the DeviceRoot destructor does not remove it.
    std::filesystem::remove_all(outside);
}

TEST_F(Commands, ConfinedModeTakesHostPathsInsideTheRootAndStartsOnlyProgramsThere) {
    device.WriteFile("tmp/inside.txt", "inside");
    device.WriteFile("SDMMC/tool.sh", "#!/bin/sh\necho ran > \"$(dirname \"$0\")/ran.txt\"\n");
    std::filesystem::permissions(device.Card() / "tool.sh", std::filesystem::perms::owner_all);
    device.WriteFile("SDMMC/Quellrunner.txt", ":COPY\r\n/tmp/inside.txt\r\nSDMMC\\copied.txt\r\n"
                                              ":EXEC\r\n/bin/sh\r\n-c\r\n"
                                              ":EXEC\r\nSDMMC/tool.sh\r\n\r\n");
    const RunnerResult result = device.Run({"\\SDMMC\\Quellrunner.txt"}, {{"QR_CONFINED", "1"}});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(device.ReadFile("SDMMC/copied.txt"), "inside");
    // The program may still be running when the runner ends, so wait up to 50 times 100 ms, or 5
    // seconds, for its file.
    for (int i = 0; i < 50 && !std::filesystem::exists(device.Card() / "ran.txt"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(device.ReadFile("SDMMC/ran.txt"), "ran\n");
}

// Tags must match in case and length: lower-case names and ":COPY" with a space after it are
// unknown. Their argument lines are passed over without effect.
TEST_F(Commands, TagsOtherThanTheExactOnesRunNothing) {
    device.WriteFile("SDMMC/a.bin", "a");
    const RunnerResult result = RunScript(":notice\r\ncap\r\ntext\r\n:wait\r\n1\r\n"
                                          ":copy\r\n\\SDMMC\\a.bin\r\n\\SDMMC\\b.bin\r\n"
                                          ":COPY \r\n\\SDMMC\\a.bin\r\n\\SDMMC\\c.bin\r\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.trace, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(device.Card() / "b.bin"));
    EXPECT_FALSE(std::filesystem::exists(device.Card() / "c.bin"));
}

// A line the script does not have differs from an empty one. EXEC with a program but no parameter
// line starts nothing, while the same command followed by an empty line does start it. A last line
// without a line break still counts, as the caption-only case shows.
TEST_F(Commands, ScriptEndingRightAfterEachCommandCrashesNothing) {
    struct Case {
        std::string script;
        std::vector<std::string> trace;
    };
    const std::vector<Case> cases{
        {":COPY\r\n", {"MessageBox\tQuellrunner:Copy\tコピー元ファイルが存在しません。\t0x40010"}},
        {":NOTICE\r\n", {"MessageBox\t\t\t0x40000"}},
        {":NOTICE\r\ncaption only", {"MessageBox\tcaption only\t\t0x40000"}},
        {":TAP\r\n", {}},
        {":WAIT\r\n", {}},
        {":EXEC\r\n", {}},
        {":EXEC\r\n\\SDMMC\\tool.sh", {}},
    };
    for (const Case& c : cases) {
        const RunnerResult result = RunScript(c.script);
        EXPECT_EQ(result.exitCode, 0) << c.script;
        EXPECT_EQ(result.trace, c.trace) << c.script;
    }
}

} // namespace
} // namespace pinwright::testing
