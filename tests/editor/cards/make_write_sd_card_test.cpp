// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/make_write_sd_card.h"
#include "sd_card_fixture.h"
#include "sdcard/write_card.h"

namespace pinwright {
namespace {

// Runs MakeWriteSdCard on a card folder and checks messages, files and the order of the steps. The
// program set is copied first, then the data file has to be stored and recognised as new, and the
// script comes last, so a failed run leaves no new script beside bad data. The tests break one
// step at a time, by a folder in a file's place, a shifted clock, a missing set or a missing card,
// and look at what is left. The image is 540 bytes: 536 between two 2-byte marks.
const QByteArray kImage("\x15\x02" + QByteArray(536, 'r') + "\x15\x02");

class MakeWriteSdCardTest : public testing::SdCardFixture {
protected:
    void SetUp() override {
        SdCardFixture::SetUp();
        addProgramSet(QStringLiteral("writesd"),
                      {QStringLiteral("Copy.QRX"), QStringLiteral("Notice.QRX"),
                       QStringLiteral("quellrunner")});
    }

    // The default caption ends in an asterisk that must not reach the script: the first test
    // expects the script bytes for the caption without it.
    void run(const QString& caption = QStringLiteral("旅行*")) {
        keep(MakeWriteSdCard(session(), caption, [] { return kImage; }));
    }

    QString question() const {
        return sdDrive + QStringLiteral(": にナビに出力するプログラムを書き込みます");
    }
    // The error notice: its first line names the drive, its second what failed.
    QString error(const QString& detail) const {
        // The CR LF separates the two lines of the message, so detail must match the second line
        // in full.
        return sdDrive + QStringLiteral(": エラーが発生しました\r\n") + detail;
    }
    QString cannotWrite(const QString& name) const {
        return QDir::toNativeSeparators(onCard(name)) + QStringLiteral(" に書き込めませんでした。");
    }
    // Closes a run that was declined, or that ended at the program set or at the missing card.
    // Later failures, with the script or the data file, show just the error.
    const QString kNotWritten = QStringLiteral("書き込みませんでした");
};

TEST_F(MakeWriteSdCardTest, WritesProgramSetScriptAndPage) {
    run();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList(
            {question(), QStringLiteral("SDカードにNAVI出力用プログラムとデータを"
                                        "書き込みました\r\nSDカードをNAVIに差し込んでください")}));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[0].withCancel);
    EXPECT_FALSE(dialogs.messages[1].withCancel);
    EXPECT_EQ(dialogs.messages[1].where.left, kMessageAt.left);
    EXPECT_EQ(dialogs.messages[1].where.top, kMessageAt.top);
    // The name of the data file is handed back after a successful run; without a drive it stays
    // empty, as a later test checks.
    EXPECT_EQ(sdDataName, QStringLiteral("W_RegisteredInfo.bin"));
    // Ordinary files only: no hidden file, no folder.
    EXPECT_EQ(cardEntries(),
              QStringList({QStringLiteral("Copy.QRX"), QStringLiteral("Notice.QRX"),
                           QStringLiteral("Quellrunner.txt"),
                           QStringLiteral("W_RegisteredInfo.bin"), QStringLiteral("quellrunner")}));
    EXPECT_EQ(readFile(onCard(QStringLiteral("Notice.QRX"))), "Notice.QRX of writesd");
    EXPECT_EQ(readFile(onCard(QStringLiteral("Quellrunner.txt"))),
              WriteCardScriptBytes(QStringLiteral("旅行")));
    EXPECT_EQ(readFile(onCard(QStringLiteral("W_RegisteredInfo.bin"))), kImage);
}

TEST_F(MakeWriteSdCardTest, AnOldWriteCardIsReplacedWhole) {
    writeFile(onCard(QStringLiteral("Copy.QRX")), "old plug-in");
    writeFile(onCard(QStringLiteral("Quellrunner.txt")),
              "old script, much longer than the new one " + QByteArray(500, 'x'));
    // The old script and data file are longer than the new ones, here 5000 bytes against 540, so a
    // file overwritten in place without being cut would keep an old tail and fail the comparison.
    writeFile(onCard(QStringLiteral("W_RegisteredInfo.bin")), QByteArray(5000, 'o'));
    writeFile(onCard(QStringLiteral("photo.jpg")), "kept");
    run(QStringLiteral("p"));
    EXPECT_EQ(readFile(onCard(QStringLiteral("Copy.QRX"))), "Copy.QRX of writesd");
    EXPECT_EQ(readFile(onCard(QStringLiteral("Quellrunner.txt"))),
              WriteCardScriptBytes(QStringLiteral("p")));
    EXPECT_EQ(readFile(onCard(QStringLiteral("W_RegisteredInfo.bin"))), kImage);
    EXPECT_EQ(readFile(onCard(QStringLiteral("photo.jpg"))), "kept");
}

TEST_F(MakeWriteSdCardTest, NoDriveAndDeclinedQuestionLeaveTheCardUntouched) {
    // Without a drive the run stops at once with one message. MakeWriteSdCard is given no way to
    // open the drive dialog, unlike MakeReadSdCard.
    sdDrive.clear();
    run();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({QStringLiteral("SDカードドライブが認識されていません")}));
    EXPECT_EQ(sdDataName, QString());

    dialogs.messages.clear();
    sdDrive = card.path();
    dialogs.messageAnswers = {1};
    run();
    EXPECT_EQ(dialogs.messageTexts(), QStringList({question(), kNotWritten}));
    EXPECT_TRUE(cardEntries().isEmpty());
}

TEST_F(MakeWriteSdCardTest, CopyFailingHalfWayKeepsWhatWasCopied) {
    // Something that is no file stands where the second plug-in goes.
    QDir().mkpath(onCard(QStringLiteral("Notice.QRX/inside")));
    run();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList({question(), error(cannotWrite(QStringLiteral("Notice.QRX"))), kNotWritten}));
    // Copy.QRX was copied before the blocked Notice.QRX and stays. The copy stops there, so
    // quellrunner and the script are missing.
    EXPECT_EQ(readFile(onCard(QStringLiteral("Copy.QRX"))), "Copy.QRX of writesd");
    EXPECT_FALSE(QFileInfo::exists(onCard(QStringLiteral("quellrunner"))));
    EXPECT_FALSE(QFileInfo::exists(onCard(QStringLiteral("Quellrunner.txt"))));
}

TEST_F(MakeWriteSdCardTest, ScriptOrDataThatCannotBeWrittenEndsWithTheError) {
    const struct {
        const char* blocked;
        bool scriptWritten;
        const char* why; // the second line of the error, before or after the path
    } cases[] = {
        // an old script that cannot be removed
        {"Quellrunner.txt", false, "古いスクリプトを削除できません: %1"},
        // a data file that cannot be replaced: no script
        {"W_RegisteredInfo.bin", false, "%1 に書き込めませんでした。"},
    };
    for (const auto& c : cases) {
        // Sets the fixture up again for each case, on top of the automatic call before the test.
        SetUp();
        const QString blocked = onCard(QString::fromUtf8(c.blocked));
        // A folder that is not empty can neither be replaced by a file nor be removed like one.
        QDir().mkpath(blocked + QStringLiteral("/inside"));
        run();
        // arg() puts the path where %1 stands, which is at the end of one text and at the start of
        // the other.
        const QString why = QString::fromUtf8(c.why).arg(QDir::toNativeSeparators(blocked));
        EXPECT_EQ(dialogs.messageTexts(), QStringList({question(), error(why)})) << c.blocked;
        // The program set is complete in both cases, which shows that these failures come after
        // the copy.
        EXPECT_EQ(readFile(onCard(QStringLiteral("quellrunner"))), "quellrunner of writesd");
        // isFile() rather than exists(), since in the first case the blocking folder itself bears
        // the script's name.
        EXPECT_EQ(QFileInfo(onCard(QStringLiteral("Quellrunner.txt"))).isFile(), c.scriptWritten)
            << c.blocked;
        dialogs.messages.clear();
        // Clears the way for the next case, which would otherwise still meet this obstacle.
        QDir(blocked).removeRecursively();
    }
}

TEST_F(MakeWriteSdCardTest, DataFileThatStaysOldIsReported) {
    // The card's clock and the machine's differ: the file is not the new one.
    clock.fixed = clock.fixed.addSecs(-3600);
    run();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList({question(), error(QStringLiteral("書き込んだデータファイルが古いままです: ") +
                                       QDir::toNativeSeparators(
                                           onCard(QStringLiteral("W_RegisteredInfo.bin"))))}));
    EXPECT_FALSE(QFileInfo::exists(onCard(QStringLiteral("Quellrunner.txt"))))
        << "no script beside a data file that is not the new one";
}

TEST_F(MakeWriteSdCardTest, MissingOrEmptyProgramSetIsReportedBeforeAsking) {
    const QString set = programFolder.filePath(QStringLiteral("writesd"));
    QDir(set).removeRecursively();
    run();
    // A set folder that holds just another folder has no files to copy and counts as missing.
    QDir().mkpath(set + QStringLiteral("/only-a-folder"));
    run();
    const QString missing = QStringLiteral("NAVI出力用プログラム(writesd)がありません");
    // Two messages for each of the two runs, and the question is in neither pair: the set is
    // checked before the user is asked.
    EXPECT_EQ(dialogs.messageTexts(), QStringList({missing, kNotWritten, missing, kNotWritten}));
    EXPECT_TRUE(cardEntries().isEmpty());
}

TEST_F(MakeWriteSdCardTest, CardNoLongerMountedGetsNothing) {
    // Writing into the folder would still work here, so the operation has to consult the drive
    // list. Otherwise the files would land on the disk below the mount point.
    drives.drives.clear(); // the mount point folder is still there, the card is not
    run();
    // The question comes first, so the card is looked up after the user agreed; it may have been
    // taken out while the question was open.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({question(),
                           error(QStringLiteral("SDカードが見つかりません（取り出されたか、"
                                                "マウントされていません）: ") +
                                 sdDrive),
                           kNotWritten}));
    EXPECT_TRUE(cardEntries().isEmpty());
}

} // namespace
} // namespace pinwright
