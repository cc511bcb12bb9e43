// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "cli_files.h"
#include "cli_process.h"

namespace pinwright::testing {
namespace {

class Pages : public CliTest {
protected:
    void writePage(int index, const QString& text) {
        writeBytes(homePath(QStringLiteral("ptmp/tmp%1.tmp").arg(index)),
                   EncodeShiftJis(text).bytes);
    }
};

TEST_F(Pages, CaptionsCarryTheMarkerOfPagesWithPoints) {
    writePage(1, QStringLiteral("A,35.500000,139.250000,6259,2008/05/01 13:45:00,3,0\n"));
    writePage(2, QString()); // cleared: no marker
    const CliRun fresh = run({"pages"});
    EXPECT_EQ(fresh.exitCode, 0);
    EXPECT_EQ(fresh.out, "P1\nP2*\nP3\nP4\nP5\nP6\nP7\nP8\nP9\nP10\n");
    // As at the editor's start, the captions file is created without markers.
    EXPECT_EQ(readBytes(homePath("tabcaption0.txt")),
              "P1\r\nP2\r\nP3\r\nP4\r\nP5\r\nP6\r\nP7\r\nP8\r\nP9\r\nP10\r\n");

    writeBytes(homePath("tabcaption0.txt"),
               EncodeShiftJis(QStringLiteral("旅行\r\n買い物\r\n")).bytes);
    const CliRun named = run({"pages"});
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(named.out),
              QStringLiteral("旅行\n買い物*\nP3\nP4\nP5\nP6\nP7\nP8\nP9\nP10\n"));
}

TEST_F(Pages, PagePrintsThePointsOfOnePage) {
    writePage(0, QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\r\n"
                                "A,35.5,139.25,6259,2008/05/01 13:45:00,1,0\n"
                                "short,1,2\n"
                                "after,35.5,139.25,6259,2008/05/01 13:45:00,1,0\n"));
    const CliRun first = run({"page", "1"});
    EXPECT_EQ(first.exitCode, 0);
    // Read as the editor reads it: a CR stays in the ignored seventh field,
    // and a line of fewer than six fields ends the page.
    EXPECT_EQ(QString::fromUtf8(first.out),
              QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                             "A,35.5,139.25,6259,2008/05/01 13:45:00,1,0\n"));
    // The page stops there, and the user is told where.
    EXPECT_TRUE(first.errText().contains(QStringLiteral("3 行目")))
        << first.errText().toStdString();

    const CliRun never = run({"page", "10"});
    EXPECT_EQ(never.exitCode, 0);
    EXPECT_TRUE(never.out.isEmpty());

    for (const QString& wrong : {QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("x")}) {
        const CliRun result = run({"page", wrong});
        EXPECT_EQ(result.exitCode, 2) << wrong.toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
    EXPECT_EQ(run({"page"}).exitCode, 2);
    EXPECT_EQ(run({"pages", "1"}).exitCode, 2);
}

} // namespace
} // namespace pinwright::testing
