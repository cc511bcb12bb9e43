// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_process.h"

namespace pinwright::testing {
namespace {

// Runs the program's coordinate subcommands and compares standard output and the exit code with a
// table of cases. Each row feeds one run of the parameterized test, which also wants standard
// error empty when the expected code is 0 and filled otherwise. Three instantiations split the
// rows by outcome: conversions that exit with 0, command lines refused with 2 and texts refused
// with 1, the last two printing nothing. Two plain tests add the wording of error messages, which
// the table doesn't hold.
struct Case {
    QStringList arguments;
    // Compared as bytes, so the newline at the end counts and the degree sign of the dms rows is
    // matched in its encoded form.
    QByteArray out;
    int exitCode;
};

// GoogleTest finds this through the namespace of Case, so the two must stay together; without it a
// failing row would be listed as a dump of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.arguments.join(u' ').toStdString();
}

// CliTest already brings the ::testing::Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class CoordinateCommands : public CliTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CoordinateCommands, PrintTheEditorsText) {
    const Case& c = GetParam();
    const CliRun result = run(c.arguments);
    EXPECT_EQ(result.out, c.out) << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(result.exitCode, c.exitCode) << result.errText().toStdString();
    if (c.exitCode == 0) {
        EXPECT_TRUE(result.err.isEmpty()) << result.errText().toStdString();
    } else {
        EXPECT_FALSE(result.err.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, CoordinateCommands,
    ::testing::Values(
        // Tokyo datum into WGS84 and back, not exactly the identity.
        Case{{"transform", "35", "135", "--datum", "JP", "--direction", "MtoB"},
             "35.003197515,134.997204002\n",
             0},
        Case{{"transform", "35.003197515", "134.997204002", "--datum=JP", "--direction=BtoM"},
             "35.000000644,134.999999528\n",
             0},
        Case{{"transform", "-33.8", "-151.2", "--datum", "WGS", "--direction", "BtoM"},
             "-33.800000000,-151.200000000\n",
             0},
        Case{{"degrees", "35.40.52.4"}, "35.681222222\n", 0},
        Case{{"degrees", "35", "40", "52.4"}, "35.681222222\n", 0},
        Case{{"degrees", "139.767125"}, "139.767125000\n", 0},
        Case{{"dms", "35.5", "/"}, "35/30/0.0\n", 0},
        Case{{"dms", "35.6812345", ","}, "35,40,52.4\n", 0},
        Case{{"dms", "35.6812345", ":"}, "35°40'52.4\"\n", 0},
        Case{{"dms", "35.6812345", ""}, "35°40'52.4\"\n", 0},
        Case{{"dms", "35.6812345"}, "35°40'52.4\"\n", 0},
        // Seconds that round to 60.0 carry into the minute; the sign belongs
        // to the whole value.
        Case{{"dms", "35.683325", "/"}, "35/41/0.0\n", 0},
        Case{{"dms", "35.016666"}, "35°1'0.0\"\n", 0}, Case{{"dms", "-0.5"}, "-0°30'0.0\"\n", 0},
        Case{{"degrees", "-35/36/0"}, "-35.600000000\n", 0}, Case{{"msec", "35"}, "126000000\n", 0},
        Case{{"msec", "-0.0000001"}, "-1\n", 0}, Case{{"sec", "35"}, "126000.000000\n", 0},
        Case{{"sec", "1e-3"}, "3.600000\n", 0},
        // Arguments are read as exact doubles: two neighbouring doubles
        // written with 17 digits fall on either side of one millisecond.
        Case{{"msec", "2.7777777777777776e-07"}, "0\n", 0},
        Case{{"msec", "2.7777777777777780e-07"}, "1\n", 0}));

// Code 2 covers missing or surplus arguments, an option the command doesn't take or one without
// its value, and numbers that aren't finite. Directions are matched with their case, hence the
// mtob row.
INSTANTIATE_TEST_SUITE_P(
    CommandLinesThatDoNotFit, CoordinateCommands,
    ::testing::Values(
        Case{{"transform", "35", "135", "--datum", "JP"}, "", 2},
        Case{{"transform", "35", "--datum", "JP", "--direction", "MtoB"}, "", 2},
        Case{{"transform", "north", "135", "--datum", "JP", "--direction", "MtoB"}, "", 2},
        Case{{"transform", "35", "135", "--datum", "JP", "--direction"}, "", 2},
        Case{{"msec", "abc"}, "", 2}, Case{{"sec", "nan"}, "", 2}, Case{{"sec", "inf"}, "", 2},
        Case{{"sec"}, "", 2}, Case{{"sec", "35", "36"}, "", 2},
        Case{{"dms", "35", "/", "x"}, "", 2}, Case{{"degrees"}, "", 2},
        Case{{"msec", "35", "--to", "x"}, "", 2},
        // Only the two directions; the empty one names them.
        Case{{"transform", "35", "135", "--datum", "JP", "--direction", ""}, "", 2},
        Case{{"transform", "35", "135", "--datum", "JP", "--direction", "mtob"}, "", 2}));

// The argument count fits here and the text itself fails, so the code is 1.
INSTANTIATE_TEST_SUITE_P(TextsThatAreNoDegreeValue, CoordinateCommands,
                         ::testing::Values(
                             // A minus sign is the separator "-": two fields, no coordinate.
                             Case{{"degrees", "-35.5"}, "", 1}, Case{{"degrees", "north"}, "", 1},
                             Case{{"degrees", "35/40"}, "", 1},
                             Case{{"degrees", "35.5km"}, "", 1}));

TEST_F(CliTest, AnUnknownDirectionNamesTheAcceptedOnes) {
    const CliRun result = run({"transform", "35", "135", "--datum", "JP", "--direction", "up"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.errText().contains(QStringLiteral("BtoM か MtoB")))
        << result.errText().toStdString();
}

TEST_F(CliTest, TransformWithAnUnknownDatumKeepsTheValuesAndSaysSo) {
    // A known key in lower case, a word that is no key, and an empty value.
    for (const QString& key : {QStringLiteral("jp"), QStringLiteral("Tokyo"), QString()}) {
        const CliRun result =
            run({"transform", "35.5", "139.25", "--datum", key, "--direction", "MtoB"});
        // The input comes back with nine decimals even though the exit code reports an error.
        EXPECT_EQ(result.out, "35.500000000,139.250000000\n") << key.toStdString();
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.errText().contains("Transform Error 0"))
            << result.errText().toStdString();
    }
}

} // namespace
} // namespace pinwright::testing
