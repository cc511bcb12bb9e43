// SPDX-License-Identifier: GPL-3.0-or-later
// How the runner finds its script: the key window and Quellrunner_XX.txt, the
// command line, and the Explorer fallback with the exit code -1.
#include "runner/device_root.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pinwright::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The host keeps only the low eight bits of an exit code, so -1 arrives as 255.
constexpr int kNoScriptExit = 255; // -1 as the host shows it

// The trace of a key window in which no key was held.
std::vector<std::string> KeyWindowWithoutKey() {
    std::vector<std::string> lines{"SetCursor\twait", "Sleep\t0",
                                   "PlaySound\t\\Windows\\startup.wav"};
    // With no key held, the window polls to its end: 200 waits of 10 ms, about two seconds. The
    // simulated device traces each wait, so a changed count or interval breaks the tests that
    // compare the whole trace.
    lines.insert(lines.end(), 200, "Sleep\t10");
    lines.push_back("SetCursor\tarrow");
    return lines;
}

std::string NotReadable(const std::string& path) {
    return "MessageBox\tQuellrunner\t" + path + "が読み込めません。\t0x40010";
}

// The trailing tab belongs to the line: it precedes the parameters field, which is empty here.
const std::string kExplorerStarted = "ShellExecuteEx\topen\t\\Windows\\Explorer.exe\t";

// Each test gets a fresh device with a working default script. ECHO records its argument, so the
// trace tells which script ran, and "default" appears only if Quellrunner.txt was used.
class RunnerStart : public ::testing::Test {
protected:
    RunnerStart() {
        device.AddProbe("probe_one.QRX", "ECHO.QRX");
        device.WriteFile("SDMMC/Quellrunner.txt", ":ECHO\r\ndefault\r\n");
    }
    DeviceRoot device;
};

TEST_F(RunnerStart, WithoutKeyRunsQuellrunnerTxtAfterTheKeyWindow) {
    const RunnerResult result = device.Run();

    std::vector<std::string> expected = KeyWindowWithoutKey();
    expected.push_back(ProbeExecute("ECHO.QRX", {"default"}));
    expected.push_back(ProbeFinalize("ECHO.QRX"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.trace, expected);
}

TEST_F(RunnerStart, HeldKeySelectsItsScript) {
    device.WriteFile("SDMMC/Quellrunner_0D.txt", ":ECHO\r\nkey 0D\r\n");

    // The key is given as "0d" while the file is Quellrunner_0D.txt, so the script's name must be
    // built with upper-case hex digits. A held key ends the window at once: the trace has no
    // "Sleep\t10" and a second sound instead.
    const RunnerResult result = device.Run({}, {{"QR_KEY", "0d"}});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.trace,
                ElementsAre("SetCursor\twait", "Sleep\t0", "PlaySound\t\\Windows\\startup.wav",
                            "SetCursor\tarrow", "PlaySound\t\\Windows\\windmin.wav",
                            ProbeExecute("ECHO.QRX", {"key 0D"}), ProbeFinalize("ECHO.QRX")));
}

TEST_F(RunnerStart, HeldKeyWithoutItsScriptReportsItAndStartsExplorer) {
    // Quellrunner.txt is on the card, yet it must not step in for the missing key script.
    const RunnerResult result = device.Run({}, {{"QR_KEY", "A0"}});

    EXPECT_EQ(result.exitCode, kNoScriptExit);
    EXPECT_THAT(ProbeLines(result.trace), IsEmpty());
    // Stops the test here if the trace is too short, because end() - 2 below would otherwise point
    // before its start.
    ASSERT_GE(result.trace.size(), 2u);
    EXPECT_THAT(std::vector(result.trace.end() - 2, result.trace.end()),
                ElementsAre(NotReadable("\\SDMMC\\Quellrunner_A0.txt"), kExplorerStarted));
}

TEST_F(RunnerStart, MissingQuellrunnerTxtEndsWithMinusOne) {
    std::filesystem::remove(device.Card() / "Quellrunner.txt");

    const RunnerResult result = device.Run();

    std::vector<std::string> expected = KeyWindowWithoutKey();
    expected.push_back(NotReadable("\\SDMMC\\Quellrunner.txt"));
    expected.push_back(kExplorerStarted);
    EXPECT_EQ(result.exitCode, kNoScriptExit);
    EXPECT_EQ(result.trace, expected);
}

TEST_F(RunnerStart, CommandLineScriptSkipsTheKeyWindow) {
    device.WriteFile("ResidentFlash/other.txt", ":ECHO\r\nother\r\n");

    // The same script is named twice, as a device path and as a full host path, and both must
    // work. QR_KEY is set although no Quellrunner_0D.txt exists, so a runner that still looked at
    // the key would report a missing script.
    for (const std::string& path : {std::string("\\ResidentFlash\\other.txt"),
                                    (device.Root() / "ResidentFlash/other.txt").string()}) {
        const RunnerResult result = device.Run({path}, {{"QR_KEY", "0D"}});

        EXPECT_EQ(result.exitCode, 0) << path;
        EXPECT_THAT(result.trace,
                    ElementsAre(ProbeExecute("ECHO.QRX", {"other"}), ProbeFinalize("ECHO.QRX")))
            << path;
    }
}

TEST_F(RunnerStart, MissingCommandLineScriptIsNamedInTheMessage) {
    const RunnerResult result = device.Run({"\\SDMMC\\none.txt"});

    EXPECT_EQ(result.exitCode, kNoScriptExit);
    EXPECT_THAT(result.trace, ElementsAre(NotReadable("\\SDMMC\\none.txt"), kExplorerStarted));
}

TEST_F(RunnerStart, FallbackReallyStartsTheDevicesExplorer) {
    // Stands in for Explorer and leaves a file next to itself, which proves a real start and not
    // just a trace line.
    device.WriteFile("Windows/Explorer.exe",
                     "#!/bin/sh\necho started > \"$(dirname \"$0\")/ran\"\n");
    // Without the execute permission the host could not start the script.
    std::filesystem::permissions(device.Root() / "Windows/Explorer.exe",
                                 std::filesystem::perms::owner_all);

    // The file is read as soon as this returns, so the started program must have finished by then.
    const RunnerResult result = device.Run({"\\SDMMC\\none.txt"});

    EXPECT_EQ(result.exitCode, kNoScriptExit);
    EXPECT_EQ(device.ReadFile("Windows/ran"), "started\n");
}

TEST_F(RunnerStart, DeviceRootCanBeNamed) {
    // The card lies elsewhere; device paths resolve under QR_DEVICE_ROOT.
    DeviceRoot other;
    other.WriteFile("ResidentFlash/script.txt", ":ECHO\r\nnamed root\r\n");

    // The script exists only under the other root, while ECHO is only on this device's card. The
    // call below therefore needs both: paths resolved under the named root and plug-ins loaded
    // from beside the runner.
    const RunnerResult result =
        device.Run({"\\ResidentFlash\\script.txt"}, {{"QR_DEVICE_ROOT", other.Root().string()}});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(ProbeLines(result.trace), Contains(ProbeExecute("ECHO.QRX", {"named root"})));
    EXPECT_THAT(result.trace, Not(Contains(kExplorerStarted)));
}

} // namespace
} // namespace pinwright::testing
