// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in table's edges: a library without all four exports, a tag that
// two libraries share, more than eight libraries, and a plug-in that states
// more argument lines than the argument array holds.
#include "runner/device_root.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pinwright::testing {
namespace {

using ::testing::ElementsAre;

// The script goes in by its device path on the command line, which skips the key window, so the
// trace starts with the commands themselves. Put the plug-ins on the card first, since the run
// happens in here.
RunnerResult RunScript(DeviceRoot& device, const std::string& script) {
    device.WriteFile("SDMMC/script.txt", script);
    return device.Run({"\\SDMMC\\script.txt"});
}

TEST(PluginTable, LibraryWithoutAllFourExportsIsNeverMatched) {
    DeviceRoot device;
    device.AddProbe("probe_unfinished.QRX", "LACK.QRX");
    device.AddProbe("probe_one.QRX", "ECHO.QRX");

    // LACK's line "x" falls to command level and is ignored. Had LACK been matched, its recorded
    // Execute would stand before ECHO's.
    const RunnerResult result = RunScript(device, ":LACK\r\nx\r\n:ECHO\r\ny\r\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(ProbeLines(result.trace),
                ElementsAre(ProbeExecute("ECHO.QRX", {"y"}), ProbeFinalize("ECHO.QRX")));
}

TEST(PluginTable, SharedTagGoesToTheLowerSlot) {
    DeviceRoot device;
    // B_TWIN is copied before A_TWIN, so the expected A_TWIN shows that file names, not the order
    // of copying, decide the slot.
    device.AddProbe("probe_twin.QRX", "B_TWIN.QRX");
    device.AddProbe("probe_twin.QRX", "A_TWIN.QRX");

    const RunnerResult result = RunScript(device, ":TWIN\r\nx\r\n");

    EXPECT_THAT(ProbeLines(result.trace),
                ElementsAre(ProbeExecute("A_TWIN.QRX", {"x"}), ProbeFinalize("A_TWIN.QRX")));
}

TEST(PluginTable, NinthLibraryIsLeftUnloaded) {
    DeviceRoot device;
    for (int i = 1; i <= 9; ++i) {
        device.AddProbe("probe_one.QRX", "N" + std::to_string(i) + ".QRX");
    }

    // N9 has no slot, so its tag is unknown and "b" is skipped. N8 comes after it in the script to
    // show that the eighth slot works and that the script goes on.
    const RunnerResult result = RunScript(device, ":N1\r\na\r\n:N9\r\nb\r\n:N8\r\nc\r\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(ProbeLines(result.trace),
                ElementsAre(ProbeExecute("N1.QRX", {"a"}), ProbeFinalize("N1.QRX"),
                            ProbeExecute("N8.QRX", {"c"}), ProbeFinalize("N8.QRX")));
}

TEST(PluginTable, OnlyFilesEndingInDotQrxAreLoaded) {
    DeviceRoot device;
    device.AddProbe("probe_one.QRX", "LOWER.qrx");
    device.AddProbe("probe_one.QRX", "LONGER.QRXX");
    device.AddProbe("probe_one.QRX", "ECHO.QRX");

    // Each tag is the file name's stem, so LOWER and LONGER would run if their files were loaded.
    // ".QRXX" catches a check that only looks for ".QRX" somewhere in the name.
    const RunnerResult result = RunScript(device, ":LOWER\r\na\r\n:LONGER\r\nb\r\n:ECHO\r\nc\r\n");

    EXPECT_THAT(ProbeLines(result.trace),
                ElementsAre(ProbeExecute("ECHO.QRX", {"c"}), ProbeFinalize("ECHO.QRX")));
}

TEST(PluginTable, FileThatIsNoLibraryTakesASlotButIsNeverMatched) {
    DeviceRoot device;
    device.WriteFile("SDMMC/A.QRX", "not a library");
    for (int i = 1; i <= 8; ++i) {
        device.AddProbe("probe_one.QRX", "N" + std::to_string(i) + ".QRX");
    }

    // A.QRX sorts first and uses up one of the eight slots. N1 to N7 fill the other seven, which
    // leaves N8 out just as N9 is left out above.
    const RunnerResult result = RunScript(device, ":A\r\na\r\n:N7\r\nb\r\n:N8\r\nc\r\n");

    EXPECT_THAT(ProbeLines(result.trace),
                ElementsAre(ProbeExecute("N7.QRX", {"b"}), ProbeFinalize("N7.QRX")));
}

TEST(PluginTable, AtMostEightArgumentLinesAreRead) {
    DeviceRoot device;
    device.AddProbe("probe_nine.QRX", "NINE.QRX");
    device.AddProbe("probe_one.QRX", "ECHO.QRX");

    // Only eight lines stand before ":ECHO". A runner that read a ninth would swallow ":ECHO" as
    // an argument and then ignore "after", so the ECHO calls below prove the limit.
    const RunnerResult result =
        RunScript(device, ":NINE\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n:ECHO\r\nafter\r\n");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(ProbeLines(result.trace),
                ElementsAre(ProbeExecute("NINE.QRX", {"1", "2", "3", "4", "5", "6", "7", "8"}),
                            ProbeFinalize("NINE.QRX"), ProbeExecute("ECHO.QRX", {"after"}),
                            ProbeFinalize("ECHO.QRX")));
}

} // namespace
} // namespace pinwright::testing
