// SPDX-License-Identifier: GPL-3.0-or-later
// How the runner reads its script: the line kinds, argument lines, line ends
// and long lines, observed through test plug-ins that record their calls.
#include "runner/device_root.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pinwright::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One script and the probe calls it must cause, in order. The name also becomes the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct ScriptCase {
    const char* name;
    std::string script;
    std::vector<std::string> expected; // probe lines
};

// ECHO.QRX takes one argument line, ARGS.QRX three.
std::vector<std::string> Echo(const std::string& argument) {
    return {ProbeExecute("ECHO.QRX", {argument}), ProbeFinalize("ECHO.QRX")};
}
std::vector<std::string> Args(const std::vector<std::string>& arguments) {
    return {ProbeExecute("ARGS.QRX", arguments), ProbeFinalize("ARGS.QRX")};
}
// Takes the first list by value, so it can append to its own copy. The order matters because the
// test compares the calls in sequence.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& next) {
    first.insert(first.end(), next.begin(), next.end());
    return first;
}

// The longest line that still comes in one piece. Its line end must be consumed with it: left
// over, it would read as an empty line, which ends the script at command level or counts as one
// more argument.
const std::string k259(259, 'x');

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScriptCase. It makes a failure show the case's name instead of the raw struct.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptLinesTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptLinesTest, RunsTheExpectedCommands) {
    DeviceRoot device;
    device.AddProbe("probe_one.QRX", "ECHO.QRX");
    device.AddProbe("probe_three.QRX", "ARGS.QRX");
    device.WriteFile("SDMMC/script.txt", GetParam().script);

    const RunnerResult result = device.Run({"\\SDMMC\\script.txt"});

    // Holds for the empty scripts too: a script that was found but runs nothing is a success,
    // unlike one that can't be read.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(ProbeLines(result.trace), ElementsAreArray(GetParam().expected));
}

// Two rules explain most cases: an empty line ends the script only at command level, and lines
// starting with "#" are skipped everywhere. In EmptyAndColonArgumentsArePassedAsTheyAre, ARGS
// takes "", then ":ECHO" as plain text, skips "#x" and takes the second empty line as its third
// argument; only the next ":ECHO" is a command. After an unknown tag the runner is still at
// command level, so there an empty line does end the script. A line of 300 characters fills two
// arguments, 259 and 41 characters long.
INSTANTIATE_TEST_SUITE_P(
    Runner, ScriptLinesTest,
    ::testing::Values(
        ScriptCase{"EmptyFirstLineEndsTheScript", "\r\n:ECHO\r\na\r\n", {}},
        ScriptCase{"EmptyFileRunsNothing", "", {}},
        ScriptCase{"TagsMatchExactlyAndCaseSensitively",
                   ":echo\r\nx\r\n:ECHO \r\ny\r\n:ECHO\r\nz\r\n", Echo("z")},
        ScriptCase{"OtherLinesAtCommandLevelAreIgnored", "hello\r\n ECHO\r\n:ECHO\r\nz\r\n",
                   Echo("z")},
        ScriptCase{"CommentsBetweenArgumentsDoNotCount",
                   "# start\r\n:ARGS\r\n#one\r\na\r\n#two\r\n#three\r\nb\r\nc\r\n",
                   Args({"a", "b", "c"})},
        ScriptCase{"EmptyAndColonArgumentsArePassedAsTheyAre",
                   ":ARGS\r\n\r\n:ECHO\r\n#x\r\n\r\n:ECHO\r\nlast\r\n",
                   Then(Args({"", ":ECHO", ""}), Echo("last"))},
        ScriptCase{"UnknownTagThenEmptyLineEndsTheScript", ":NOPE\r\n\r\n:ECHO\r\nx\r\n", {}},
        ScriptCase{"UnknownTagLeavesTheNextLinesAtCommandLevel", ":NOPE\r\nx\r\n:ECHO\r\ny\r\n",
                   Echo("y")},
        ScriptCase{"ScriptEndingAfterACommandGivesNullArguments", ":ARGS\r\n", Args({})},
        ScriptCase{"ScriptEndingInsideTheArguments", ":ARGS\r\none\r\n",
                   Args({"one", "(null)", "(null)"})},
        ScriptCase{"LastLineWithoutLineEndKeepsAllItsCharacters", ":ECHO\r\nabc", Echo("abc")},
        ScriptCase{"BareLineFeedsEndLinesToo", ":ARGS\na\r\nb\nc\n:ECHO\nd",
                   Then(Args({"a", "b", "c"}), Echo("d"))},
        ScriptCase{"CarriageReturnAloneStaysInTheLine", ":ECHO\r\na\rb\r\n", Echo("a\rb")},
        ScriptCase{"LongLineComesInPiecesOf259",
                   ":ARGS\r\n" + std::string(300, 'y') + "\r\nnext\r\n",
                   Args({std::string(259, 'y'), std::string(41, 'y'), "next"})},
        ScriptCase{"LineOf259IsOneLineAsArgument",
                   ":ARGS\r\n" + k259 + "\r\nb\r\nc\r\n:ECHO\r\nd\r\n",
                   Then(Args({k259, "b", "c"}), Echo("d"))},
        ScriptCase{"LineOf259DoesNotEndTheScript", k259 + "\r\n:ECHO\r\nd\r\n", Echo("d")},
        ScriptCase{"LineOf259WithBareLineFeed", k259 + "\n:ECHO\nd\n", Echo("d")},
        ScriptCase{"CommentOf259DoesNotEndTheScript",
                   "#" + std::string(258, 'c') + "\r\n:ECHO\r\nd\r\n", Echo("d")},
        ScriptCase{"ShiftJisTextIsDecoded", ":ECHO\r\n\x83\x65\x83\x58\x83\x67\x5c\xa1\r\n",
                   Echo("テスト\\｡")}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST(RunnerScript, EveryCommandIsFinalizedBeforeTheNextLineIsRead) {
    DeviceRoot device;
    device.AddProbe("probe_one.QRX", "ECHO.QRX");
    device.AddPlugin("Notice.QRX");
    // NOTICE stands between two ECHO commands so that its message box marks the time: the first
    // Finalize must come before it, the second Execute after it. That is why the whole trace is
    // compared and not just the probe lines.
    device.WriteFile("SDMMC/script.txt", ":ECHO\r\n1\r\n:NOTICE\r\ncap\r\ntext\r\n:ECHO\r\n2\r\n");

    const RunnerResult result = device.Run({"\\SDMMC\\script.txt"});

    EXPECT_THAT(result.trace,
                ElementsAre(ProbeExecute("ECHO.QRX", {"1"}), ProbeFinalize("ECHO.QRX"),
                            "MessageBox\tcap\ttext\t0x40000", ProbeExecute("ECHO.QRX", {"2"}),
                            ProbeFinalize("ECHO.QRX")));
}

TEST(RunnerScript, WithoutPluginsTheScriptIsReadToItsEndWithoutEffect) {
    DeviceRoot device;
    device.WriteFile("SDMMC/script.txt", ":NOTICE\r\ncap\r\ntext\r\n:WAIT\r\n10\r\n");

    // No tag matches, so "cap", "text" and "10" are read at command level and ignored. The empty
    // trace also shows that neither a message nor the Explorer fallback follows, since the script
    // itself was found.
    const RunnerResult result = device.Run({"\\SDMMC\\script.txt"});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.trace, IsEmpty());
}

} // namespace
} // namespace pinwright::testing
