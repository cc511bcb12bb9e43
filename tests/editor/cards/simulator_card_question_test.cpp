// SPDX-License-Identifier: GPL-3.0-or-later
// The question before a card is written whose runner does not start on the
// navigation device: asked once per run, "キャンセル" writes nothing, a runner
// whose build cannot be told asks nothing.

#include "editor/cards/make_read_sd_card.h"
#include "editor/cards/make_write_sd_card.h"
#include "sd_card_fixture.h"
#include "sdcard/simulator_card_question.h"
#include "support/program_headers.h"

namespace pinwright {
namespace {

// Shaped like a list with one record: 2 marker bytes, 536 bytes of filler and 2 marker bytes, 540
// in all. The tests compare the card's file with it byte for byte, so the image must arrive
// unchanged.
const QByteArray kImage("\x15\x02" + QByteArray(536, 'r') + "\x15\x02");

using pinwright::testing::LinuxX8664Header;
using pinwright::testing::WindowsCeArmHeader;

class SimulatorCardQuestionTest : public testing::SdCardFixture {
protected:
    // The base SetUp comes first because it fills in the clock, drive and drive list that
    // session() hands on.
    void SetUp() override {
        SdCardFixture::SetUp();
        useRunner(LinuxX8664Header());
    }

    // Puts the same runner into both sets, so write and read cards face the same decision. Opening
    // for writing truncates, so a later call replaces the earlier runner.
    void useRunner(const QByteArray& runner) {
        for (const char* set : {"writesd", "readsd"}) {
            writeFile(programFolder.filePath(QString::fromLatin1(set) + "/quellrunner"), runner);
            writeFile(programFolder.filePath(QString::fromLatin1(set) + "/Copy.QRX"), "copy");
        }
    }

    // Passing the result to keep() carries simulatorCardAccepted into the next session(). Without
    // it, a second card in the same test would be asked about again.
    void writeCard() {
        keep(MakeWriteSdCard(session(), QStringLiteral("旅行*"), [] { return kImage; }));
    }

    void readCard() {
        keep(MakeReadSdCard(session(), [] { return QString(); }));
    }

    // Reads sdDrive when called, so it follows a drive that keep() has changed. This text being
    // message 0 is how the tests see that no simulator question came before it.
    QString copyQuestion() const {
        return sdDrive + QStringLiteral(": にナビに出力するプログラムを書き込みます");
    }

    const QString kQuestion =
        QStringLiteral("このカードのQuellrunnerはこのPCのシミュレータ用で、ナビでは動きません。"
                       "シミュレータで試すカードとして作りますか？");
};

TEST_F(SimulatorCardQuestionTest, AskedOnceThenTheCardIsWrittenWithoutAsking) {
#if !defined(__x86_64__)
    // The expected text calls the runner one for this PC, which holds for the x86-64 header just
    // when the tests themselves run on x86-64.
    GTEST_SKIP() << "the fixture runner is the x86-64 build";
#endif
    writeCard();
    // Fatal, because messages 0 and 1 are indexed next.
    ASSERT_GE(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[0].text, kQuestion);
    EXPECT_TRUE(dialogs.messages[0].withCancel);
    EXPECT_EQ(dialogs.messages[1].text, copyQuestion());
    EXPECT_EQ(readFile(onCard(QStringLiteral("W_RegisteredInfo.bin"))), kImage);
    EXPECT_TRUE(simulatorCardAccepted);

    // The second card of the run, and a read card, are not asked about again.
    dialogs.messages.clear();
    writeCard();
    EXPECT_EQ(dialogs.messageTexts().value(0), copyQuestion());
    dialogs.messages.clear();
    readCard();
    EXPECT_EQ(dialogs.messageTexts().value(0),
              sdDrive + QStringLiteral(": にNAVIから読出用プログラムを書き込みます"));
    // Looks through all the messages, since the question would be just as wrong after the copy
    // question as before it.
    for (const QString& text : dialogs.messageTexts())
        EXPECT_NE(text, kQuestion);
}

TEST_F(SimulatorCardQuestionTest, CancelWritesNothingAndAsksAgainNextTime) {
    // Answer 1 is the cancel button, and the simulator question is the first to take it.
    dialogs.messageAnswers = {1};
    writeCard();
    // A refused write card ends with a notice, whereas the refused read card below shows nothing
    // after the question.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({kQuestion, QStringLiteral("書き込みませんでした")}));
    EXPECT_TRUE(cardEntries().isEmpty());
    // A refusal is not remembered, so the next card asks again; acceptance is what lasts for the
    // run.
    EXPECT_FALSE(simulatorCardAccepted);

    dialogs.messages.clear();
    dialogs.messageAnswers = {1};
    readCard();
    EXPECT_EQ(dialogs.messageTexts(), QStringList({kQuestion}));
    EXPECT_TRUE(cardEntries().isEmpty());
}

TEST_F(SimulatorCardQuestionTest, RunnersForTheDeviceOrOfUnknownBuildAskNothing) {
    const struct {
        const char* what;
        QByteArray runner;
    } cases[] = {
        {"Windows CE ARM", WindowsCeArmHeader()},
        {"unknown", QByteArray("not a program")},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        useRunner(c.runner);
        dialogs.messages.clear();
        writeCard();
        EXPECT_EQ(dialogs.messageTexts().value(0), copyQuestion()) << c.what;
        EXPECT_EQ(readFile(onCard(QStringLiteral("W_RegisteredInfo.bin"))), kImage) << c.what;
        // Checked in each round because an acceptance carried over would silence the question in
        // the rounds after it.
        EXPECT_FALSE(simulatorCardAccepted) << c.what;
    }
}

// The x86-64 runner stays in writesd, so getting straight to the copy question shows that the
// runner in devicesd was the one examined as well as the one copied.
TEST_F(SimulatorCardQuestionTest, DeviceProgramsFolderTakesThePlaceOfTheSimulatorBuild) {
    writeFile(programFolder.filePath(QStringLiteral("devicesd/Quellrunner.exe")),
              WindowsCeArmHeader());
    writeFile(programFolder.filePath(QStringLiteral("devicesd/Copy.QRX")), "device copy");
    writeCard();
    EXPECT_EQ(dialogs.messageTexts().value(0), copyQuestion());
    EXPECT_EQ(readFile(onCard(QStringLiteral("Quellrunner.exe"))), WindowsCeArmHeader());
    EXPECT_EQ(readFile(onCard(QStringLiteral("Copy.QRX"))), "device copy");
    EXPECT_FALSE(QFile::exists(onCard(QStringLiteral("quellrunner"))));
}

// Both texts are built from a ProgramBuild alone, with no card or session. They share the sentence
// naming the build and differ in the ending: one asks, the other states that the card was made.
TEST(SimulatorCardTexts, NameTheBuild) {
    ProgramBuild windows;
    windows.kind = ProgramBuild::Kind::Pe;
    windows.cpu = QStringLiteral("x86-64");
    windows.peSubsystem = 3;
    EXPECT_EQ(SimulatorCardQuestionText(windows),
              QStringLiteral("このカードのQuellrunnerはWindows x86-64 用で、ナビでは動きません。"
                             "シミュレータで試すカードとして作りますか？"));
    EXPECT_EQ(SimulatorCardMadeText(windows),
              QStringLiteral("このカードのQuellrunnerはWindows x86-64 用で、ナビでは動きません。"
                             "シミュレータで試すカードとして作りました"));
}

} // namespace
} // namespace pinwright
