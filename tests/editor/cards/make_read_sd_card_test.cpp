// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/make_read_sd_card.h"
#include "sd_card_fixture.h"

namespace pinwright {
namespace {

class MakeReadSdCardTest : public testing::SdCardFixture {
protected:
    void SetUp() override {
        // The base comes first, since the program set is added to what it prepares.
        SdCardFixture::SetUp();
        addProgramSet(QStringLiteral("readsd"),
                      {QStringLiteral("Copy.QRX"), QStringLiteral("Quellrunner.txt"),
                       QStringLiteral("quellrunner")});
    }

    // The drive dialog that the operation opens; chooses `chosen` (or nothing).
    void run(const QString& chosen = {}) {
        keep(MakeReadSdCard(session(), [&] {
            // Counts the calls, so a test can tell whether the drive dialog was opened at all.
            ++designations;
            return chosen;
        }));
    }

    // Reads sdDrive at the time of the call, so it suits tests in which the drive stays the same.
    QString question() const {
        return sdDrive + QStringLiteral(": にNAVIから読出用プログラムを書き込みます");
    }
    int designations = 0;
};

TEST_F(MakeReadSdCardTest, CopiesTheReadSetAndKeepsOtherFiles) {
    // This name is not in the readsd set, so the file must survive, while Quellrunner.txt is in
    // the set and must be overwritten.
    writeFile(onCard(QStringLiteral("W_RegisteredInfo.bin")), "earlier write card");
    writeFile(onCard(QStringLiteral("Quellrunner.txt")), "earlier script");
    run();
    EXPECT_EQ(designations, 0);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({question(), sdDrive + QStringLiteral(": にNAVIから読出用プログラムを"
                                                                "書き込みました\r\nSDカードをNAVIに"
                                                                "差し込んでください")}));
    EXPECT_TRUE(dialogs.messages[0].withCancel);
    EXPECT_FALSE(dialogs.messages[1].withCancel);
    EXPECT_EQ(cardEntries(),
              QStringList({QStringLiteral("Copy.QRX"), QStringLiteral("Quellrunner.txt"),
                           QStringLiteral("W_RegisteredInfo.bin"), QStringLiteral("quellrunner")}));
    EXPECT_EQ(readFile(onCard(QStringLiteral("Quellrunner.txt"))), "Quellrunner.txt of readsd");
    EXPECT_EQ(readFile(onCard(QStringLiteral("W_RegisteredInfo.bin"))), "earlier write card");
}

TEST_F(MakeReadSdCardTest, WithoutDriveOpensTheDesignationFirst) {
    // Saved before the clear, as it is both the answer of the drive dialog and the start of the
    // expected question.
    const QString chosen = sdDrive;
    sdDrive.clear();
    run(chosen);
    EXPECT_EQ(designations, 1);
    EXPECT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_EQ(dialogs.messageTexts().value(0),
              chosen + QStringLiteral(": にNAVIから読出用プログラムを書き込みます"));
    EXPECT_TRUE(QFileInfo::exists(onCard(QStringLiteral("quellrunner"))));

    dialogs.messages.clear();
    sdDrive.clear();
    // An empty answer means that no drive was chosen: the run ends with one message and the
    // question is not asked.
    run(QString());
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({QStringLiteral("ドライブが指定できませんでした")}));
}

TEST_F(MakeReadSdCardTest, DeclinedShowsNothingMoreAndFailureShowsTheError) {
    // Answer 1 declines the question. The run then ends without a further message and with an
    // empty card.
    dialogs.messageAnswers = {1};
    run();
    EXPECT_EQ(dialogs.messageTexts(), QStringList({question()}));
    EXPECT_TRUE(cardEntries().isEmpty());

    dialogs.messages.clear();
    // A folder with something in it stands where the script should go, which makes that one copy
    // fail.
    QDir().mkpath(onCard(QStringLiteral("Quellrunner.txt/inside")));
    run();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({question(),
                           sdDrive + QStringLiteral(": エラーが発生しました\r\n") +
                               QDir::toNativeSeparators(onCard(QStringLiteral("Quellrunner.txt"))) +
                               QStringLiteral(" に書き込めませんでした。")}));
    // Files copied before the failure stay on the card; nothing is rolled back.
    EXPECT_EQ(readFile(onCard(QStringLiteral("Copy.QRX"))), "Copy.QRX of readsd");
}

TEST_F(MakeReadSdCardTest, MissingProgramSetIsReported) {
    QDir(programFolder.filePath(QStringLiteral("readsd"))).removeRecursively();
    run();
    // The set is looked for before the question, so this is the sole message.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({QStringLiteral("NAVIから読出用プログラム(readsd)がありません")}));
    EXPECT_TRUE(cardEntries().isEmpty());
}

} // namespace
} // namespace pinwright
