// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "cli_files.h"
#include "cli_process.h"

namespace pinwright::testing {
namespace {

// Runs the command line program against a prepared home folder and checks the exit code, the
// messages and the files on the card, for which a temporary folder stands in. SetUp lays out a
// program set for write cards in writesd and one for read cards in readsd, plus page captions and
// the points of page 2. The exit codes checked here are 0 for success, 1 when a card cannot be
// made and 2 for arguments the command does not accept.
class Card : public CliTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(card.isValid());
        writeBytes(homePath("writesd/Quellrunner.exe"), "runner");
        writeBytes(homePath("writesd/Copy.QRX"), "copy");
        writeBytes(homePath("readsd/Quellrunner.exe"), "runner");
        writeBytes(homePath("readsd/Quellrunner.txt"), "read script");
        // Each line is the caption of one page, so 旅行 belongs to page 2.
        writeBytes(homePath("tabcaption0.txt"),
                   EncodeShiftJis(QStringLiteral("P1\r\n旅行\r\n")).bytes);
        // The number in the file name counts from zero: tmp1.tmp holds the points of page 2. Page
        // 1 gets no file and so has no points.
        writeBytes(homePath("ptmp/tmp1.tmp"),
                   EncodeShiftJis(
                       QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"))
                       .bytes);
    }
    QString cardPath(const QString& name) const { return QDir(card.path()).filePath(name); }

    QTemporaryDir card;
};

TEST_F(Card, WriteCardOfAPageIsTheEditorsCard) {
    const CliRun result = run({"card", "write", card.path(), "--page", "2"});
    ASSERT_EQ(result.exitCode, 0) << result.errText().toStdString();
    EXPECT_EQ(readBytes(cardPath("Quellrunner.exe")), "runner");
    EXPECT_EQ(readBytes(cardPath("Copy.QRX")), "copy");
    // The script names the page by its caption without the marker.
    EXPECT_EQ(readBytes(cardPath("Quellrunner.txt")),
              readBytes(QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/sdcard/write_script_travel.txt")));

    // The data file holds the same bytes that convert writes for the page.
    const QString list = homePath("page2.txt");
    // QFile::copy does not overwrite, so page2.txt must not exist yet.
    ASSERT_TRUE(QFile::copy(homePath("ptmp/tmp1.tmp"), list));
    const QString bin = homePath("page2.bin");
    ASSERT_EQ(run({"convert", list, bin}).exitCode, 0);
    EXPECT_EQ(readBytes(cardPath("W_RegisteredInfo.bin")), readBytes(bin));
    // One point takes 536 bytes, on top of the 4 bytes that a data file without points also has.
    EXPECT_EQ(readBytes(bin).size(), 536 + 4);
}

TEST_F(Card, AnEmptyPageIsRefusedUnlessAllowed) {
    // Page 1 has no points: its card would wipe every point of the device.
    const CliRun refused = run({"card", "write", card.path()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errText().contains(QStringLiteral("--allow-empty")))
        << refused.errText().toStdString();
    EXPECT_TRUE(QDir(card.path()).isEmpty()) << "nothing written";
    // Page 3 has no points either, which shows that the refusal is not tied to the default page.
    EXPECT_EQ(run({"card", "write", card.path(), "--page", "3"}).exitCode, 1);
    EXPECT_TRUE(QDir(card.path()).isEmpty());
    // --allow-empty belongs to writing; with read it is a wrong argument, hence 2 and not 1.
    EXPECT_EQ(run({"card", "read", card.path(), "--allow-empty"}).exitCode, 2);
}

TEST_F(Card, WriteCardWithoutPageWritesPageOne) {
    ASSERT_EQ(run({"card", "write", card.path(), "--allow-empty"}).exitCode, 0);
    // None of the four bytes is zero, so building the array from the literal does not cut it
    // short.
    EXPECT_EQ(readBytes(cardPath("W_RegisteredInfo.bin")), QByteArray("\x15\x02\x15\x02"));
    EXPECT_TRUE(DecodeShiftJis(readBytes(cardPath("Quellrunner.txt")))
                    .contains(QStringLiteral("P1をSDカードからナビにコピーしました｡")));
}

TEST_F(Card, ReadCardCopiesTheReadSetOnly) {
    // This file is not part of the read set, so its contents must come through unchanged.
    writeBytes(cardPath("W_RegisteredInfo.bin"), "earlier write card");
    ASSERT_EQ(run({"card", "read", card.path()}).exitCode, 0);
    EXPECT_EQ(readBytes(cardPath("Quellrunner.txt")), "read script");
    EXPECT_EQ(readBytes(cardPath("Quellrunner.exe")), "runner");
    EXPECT_EQ(readBytes(cardPath("W_RegisteredInfo.bin")), "earlier write card");
    EXPECT_FALSE(QFile::exists(cardPath("Copy.QRX")));
}

// The first bytes of a Linux x86-64 program, as the host build of the runner.
QByteArray LinuxX8664Header() {
    QByteArray bytes(64, '\0');
    // The literal is split because the E would otherwise be read as another hex digit of \x7f.
    bytes.replace(0, 4,
                  "\x7f"
                  "ELF");
    // In an ELF header byte 4 marks a 64-bit file, byte 5 little-endian order, and the number at
    // byte 18 names the processor, 62 being x86-64. The remaining bytes stay zero.
    bytes[4] = 2;
    bytes[5] = 1;
    bytes[18] = 62;
    return bytes;
}

TEST_F(Card, SaysWhichBuildOfTheRunnerTheCardCarries) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "the fixture runner is the x86-64 build";
#endif
    const QString simulator = QStringLiteral("Quellrunner: このPCのシミュレータ用 (Linux x86-64)");
    const QString made =
        QStringLiteral("pinwright-cli: 警告: "
                       "このカードのQuellrunnerはこのPCのシミュレータ用で、ナビでは動きません。"
                       "シミュレータで試すカードとして作りました");
    const auto errLines = [](const CliRun& result) {
        // Dropping empty parts keeps the final line break from counting as a line of its own.
        return result.errText().split(u'\n', Qt::SkipEmptyParts);
    };

    // A runner whose build cannot be told: the line, nothing more.
    const CliRun unknown = run({"card", "write", card.path(), "--allow-empty"});
    ASSERT_EQ(unknown.exitCode, 0);
    // The runner from SetUp is plain text, so its build is unknown. That earns no warning, and the
    // card is still made.
    EXPECT_EQ(errLines(unknown), QStringList({QStringLiteral("Quellrunner: 種類が分かりません")}));

    // The simulator build: the card is made all the same, and the tool says so.
    writeBytes(homePath("writesd/Quellrunner.exe"), LinuxX8664Header());
    // Both sets get the new runner, because reading and writing cards take it from different
    // folders.
    writeBytes(homePath("readsd/Quellrunner.exe"), LinuxX8664Header());
    // Without --simulator the build line is followed by the warning; with it the build line stands
    // alone. The exit code is 0 either way.
    const struct {
        QStringList arguments;
        QStringList err;
    } cases[] = {
        {{"card", "write", card.path(), "--allow-empty"}, {simulator, made}},
        {{"card", "read", card.path()}, {simulator, made}},
        {{"card", "write", card.path(), "--simulator", "--allow-empty"}, {simulator}},
        {{"card", "read", card.path(), "--simulator"}, {simulator}},
    };
    for (const auto& c : cases) {
        // Each case has to put the runner there itself; a copy left by the case before would hide
        // a failure.
        QFile::remove(cardPath("Quellrunner.exe"));
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(errLines(result), c.err) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(readBytes(cardPath("Quellrunner.exe")), LinuxX8664Header());
    }

    // --version names the runner that cards get.
    const CliRun version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    const QStringList lines = QString::fromUtf8(version.out).split(u'\n', Qt::SkipEmptyParts);
    // Stops the test before lines[2] could reach past the end of the list.
    ASSERT_EQ(lines.size(), 3); // version, program folder, runner
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("pinwright-cli ")));
    EXPECT_EQ(lines[2], simulator);
}

TEST_F(Card, FailuresSaySoWithoutQuestions) {
    // A card folder that does not exist fails with 1. The rest are refused for their arguments
    // with 2: a page number not accepted, --page with read, an unknown action and no folder given.
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"card", "write", cardPath("missing")}, 1},
        {{"card", "read", cardPath("missing")}, 1},
        {{"card", "write", card.path(), "--page", "11"}, 2},
        {{"card", "read", card.path(), "--page", "2"}, 2},
        {{"card", "erase", card.path()}, 2},
        {{"card", "write"}, 2},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
    // The check comes after the loop, so it covers all the failed runs together.
    EXPECT_TRUE(QDir(card.path()).isEmpty());

    // Without a program set no card is built that cannot work.
    ASSERT_TRUE(QDir(homePath("writesd")).removeRecursively());
    // Page 2 has points, so the failure comes from the removed program set and not from the check
    // for an empty page.
    const CliRun noSet = run({"card", "write", card.path(), "--page", "2"});
    EXPECT_EQ(noSet.exitCode, 1);
    EXPECT_FALSE(noSet.err.isEmpty());
    // The data file must be missing as well, or the card would be left half made.
    EXPECT_FALSE(QFile::exists(cardPath("W_RegisteredInfo.bin")));
}

} // namespace
} // namespace pinwright::testing
