// SPDX-License-Identifier: GPL-3.0-or-later
// card try: a card written by the tool runs on the simulated device of the
// program folder with the host-built runner; what the device shows and
// copies is printed and the change of its registered points summed up.

#include "base/shift_jis.h"
#include "cli_files.h"
#include "cli_process.h"

namespace pinwright::testing {
namespace {

// Runs card try of the built tool end to end against the simulated device kept under the program
// folder. A test puts a script on the card with card write or card read, lets card try run it,
// then compares the exit code, the printed lines and the files left on card and device. The
// fixture fills the program folder beforehand with both simulator sets, the tab captions and the
// points of page 2. The device outlives a single run, so within a test the order of runs decides
// what the next one starts from.
const QString kDeviceFile =
    QStringLiteral("simulated-device/ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin");

// The card is a second temporary folder, outside the program folder. A fatal failure in SetUp
// keeps the test body from running, so a test can rely on the sets, captions and points being
// there.
class CardTry : public CliTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(card.isValid());
        // The program folder's sets as the build lays them out.
        for (const QString& set : {QStringLiteral("writesd"), QStringLiteral("readsd")}) {
            const QDir built(QStringLiteral(PINWRIGHT_BINARY_DIR "/app/") + set);
            const QStringList files = built.entryList(QDir::Files);
            // A build without the runner stops here with its folder named, instead of surfacing
            // later as a puzzling failure of card try.
            ASSERT_TRUE(files.contains(QStringLiteral("quellrunner")))
                << built.path().toStdString();
            // QFile::copy creates no folders, so the set's folder has to exist before the loop
            // below.
            QDir().mkpath(homePath(set));
            for (const QString& file : files)
                ASSERT_TRUE(QFile::copy(built.filePath(file), homePath(set + u'/' + file)));
        }
        // The second line is the caption of page 2. The tool's messages quote it, which is where
        // 旅行 in the expected lines comes from.
        writeBytes(homePath("tabcaption0.txt"),
                   EncodeShiftJis(QStringLiteral("P1\r\n旅行\r\n")).bytes);
        // The file numbers start at 0, so tmp1.tmp holds page 2. No other page gets points here,
        // and the tests that write a card without --page also pass --allow-empty.
        writeBytes(homePath("ptmp/tmp1.tmp"),
                   EncodeShiftJis(
                       QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                                      "富士山,35.360556,138.727778,6259,2008/05/01 13:45:00,3,0\n"))
                       .bytes);
    }
    QString cardPath(const QString& name) const { return QDir(card.path()).filePath(name); }
    // Empty parts are dropped, so the final newline adds no element and last() is the last line
    // really printed.
    QStringList outLines(const CliRun& run) const {
        return QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir card;
};

TEST_F(CardTry, WriteCardReplacesTheDevicesPointsAndSaysSo) {
    ASSERT_EQ(run({"card", "write", card.path(), "--page", "2", "--simulator"}).exitCode, 0);
    // The card's own runner is not the one that runs: spoil it.
    writeBytes(cardPath("quellrunner"), "not a program");

    const CliRun tried = run({"card", "try", card.path()});
    ASSERT_EQ(tried.exitCode, 0) << tried.errText().toStdString();
    const QStringList lines = outLines(tried);
    // The first line names the simulated device's folder, which differs from run to run, so it is
    // left out here and checked by its beginning alone further down.
    EXPECT_EQ(lines.mid(1),
              QStringList({
                  QStringLiteral("お知らせ: 旅行をSDカードからナビにコピーします｡"
                                 "中止するときはこのまま電源を切る｡"),
                  QStringLiteral("コピー: \\SDMMC\\W_RegisteredInfo.bin → "
                                 "\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin"),
                  QStringLiteral("お知らせ: 旅行をSDカードからナビにコピーしました｡"),
                  QStringLiteral("ナビの登録地点: 0 → 2 (RegisteredInfo.bin が置き換えられました)"),
              }))
        << tried.out.toStdString();
    EXPECT_TRUE(lines.value(0).startsWith(QStringLiteral("模擬のナビ: ")));
    // The printed count could be right with wrong contents, so the device's file is also compared
    // byte for byte with the card's.
    EXPECT_EQ(readBytes(homePath(kDeviceFile)), readBytes(cardPath("W_RegisteredInfo.bin")));

    // The device is kept: the same card again changes nothing.
    const CliRun again = run({"card", "try", card.path()});
    ASSERT_EQ(again.exitCode, 0) << again.errText().toStdString();
    // The count before the run is now 2 instead of 0, which shows that the device was carried over
    // from the first run and not set up afresh.
    EXPECT_EQ(outLines(again).last(),
              QStringLiteral("ナビの登録地点: 2 → 2 (RegisteredInfo.bin は変わりませんでした)"));

    // The device's own card folder is no card to try: it would be emptied.
    const CliRun inside = run({"card", "try", homePath("simulated-device/SDMMC")});
    // The earlier runs left this folder filled with the card's files, so the refusal is tested on
    // a folder that does hold a script. The script must still be there afterwards.
    EXPECT_EQ(inside.exitCode, 1);
    EXPECT_TRUE(QFile::exists(homePath("simulated-device/SDMMC/Quellrunner.txt")));
}

TEST_F(CardTry, ReadCardBringsTheDevicesFileOntoTheCard) {
    // The device starts from a given file of one point.
    const QByteArray onePoint = QByteArray("\x15\x02") + QByteArray(536, '\0') + "\x15\x02";
    writeBytes(homePath("given.bin"), onePoint);
    ASSERT_EQ(run({"card", "read", card.path(), "--simulator"}).exitCode, 0);

    const CliRun tried = run({"card", "try", card.path(), "--device", homePath("given.bin")});
    ASSERT_EQ(tried.exitCode, 0) << tried.errText().toStdString();
    const QStringList lines = outLines(tried);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("コピー: \\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin → "
                       "\\SDMMC\\R_ResisteredInfo.bin")))
        << tried.out.toStdString();
    // A read card must not alter the device, so the count stays 1 on both sides of the arrow.
    EXPECT_TRUE(lines.contains(
        QStringLiteral("ナビの登録地点: 1 → 1 (RegisteredInfo.bin は変わりませんでした)")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("カードに書き込まれたファイル: R_ResisteredInfo.bin")));
    // The file name is spelled as the tool prints it above. Changing the spelling here would look
    // for a file that does not exist.
    EXPECT_EQ(readBytes(cardPath("R_ResisteredInfo.bin")), onePoint);
}

TEST_F(CardTry, FailuresSaySo) {
    // No script on the card.
    const CliRun noScript = run({"card", "try", card.path()});
    EXPECT_EQ(noScript.exitCode, 1);
    EXPECT_TRUE(noScript.errText().contains(QStringLiteral("Quellrunner.txt")));
    // No simulator build in the program folder.
    ASSERT_EQ(run({"card", "write", card.path(), "--simulator", "--allow-empty"}).exitCode, 0);
    // The card has its script by now, so try gets past the first failure and stops at the missing
    // sets instead.
    ASSERT_TRUE(QDir(homePath("writesd")).removeRecursively());
    ASSERT_TRUE(QDir(homePath("readsd")).removeRecursively());
    const CliRun noRunner = run({"card", "try", card.path()});
    EXPECT_EQ(noRunner.exitCode, 1);
    EXPECT_TRUE(noRunner.errText().contains(QStringLiteral("シミュレータ用")));
    // A missing card argument is a wrong command line and gives 2, while the failures above give
    // 1.
    EXPECT_EQ(run({"card", "try"}).exitCode, 2);
}

TEST_F(CardTry, APowerCutDuringTheCopyLosesNothingAndTheNextRunFinishesIt) {
    ASSERT_EQ(run({"card", "write", card.path(), "--page", "2", "--simulator"}).exitCode, 0);
    const QByteArray written = readBytes(cardPath("W_RegisteredInfo.bin"));
    // Two records and the markers make 1076 bytes. The byte counts of the cuts below are chosen
    // against this size.
    ASSERT_EQ(written.size(), 4 + 2 * 536);
    // This is the path as the device sees it and as the output prints it. kDeviceFile is the same
    // file on the host.
    const QString device = QStringLiteral("\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin");

    // Between the two renames: the old file waits as ".old" and comes back.
    const CliRun between = run({"card", "try", card.path(), "--power-cut-after-ops", "2"});
    ASSERT_EQ(between.exitCode, 0) << between.errText().toStdString();
    // After two operations the old file has been renamed but the new one is not yet in place, so
    // the count reads なし. The second run first undoes this, then copies again, and therefore
    // starts its own count from なし as well.
    EXPECT_EQ(
        outLines(between).mid(1),
        QStringList({
            QStringLiteral("お知らせ: 旅行をSDカードからナビにコピーします｡"
                           "中止するときはこのまま電源を切る｡"),
            QStringLiteral("コピーの途中で電源が切れました: \\SDMMC\\W_RegisteredInfo.bin → ") +
                device,
            QStringLiteral("ナビの登録地点: 0 → なし (RegisteredInfo.bin が置き換えられました)"),
            QStringLiteral("ナビに残ったコピーの途中のファイル: ") + device + ".new",
            QStringLiteral("ナビに残ったコピーの途中のファイル: ") + device + ".old",
            QStringLiteral("電源を入れ直して、カードをもう一度動かします"),
            QStringLiteral("お知らせ: 旅行をSDカードからナビにコピーします｡"
                           "中止するときはこのまま電源を切る｡"),
            QStringLiteral("お知らせ: [Quellrunner:Copy] 前回中断されたコピーを元に戻しました"),
            QStringLiteral("コピー: \\SDMMC\\W_RegisteredInfo.bin → ") + device,
            QStringLiteral("お知らせ: 旅行をSDカードからナビにコピーしました｡"),
            QStringLiteral("ナビの登録地点: なし → 2 (RegisteredInfo.bin が置き換えられました)"),
        }))
        << between.out.toStdString();

    // Every other cut: the device ends with the card's file and nothing else.
    const QString unchanged = QStringLiteral(" (RegisteredInfo.bin は変わりませんでした)");
    const QString replaced = QStringLiteral(" (RegisteredInfo.bin が置き換えられました)");
    // A cut before the renames leaves the old file in use. With 270 of 1076 bytes the copy is
    // partial, and with 1076 it is complete but not renamed, so both give 0 → 0 first. From the
    // third operation on the new file is in place and the next run finds 2 → 2.
    const struct {
        const char* option;
        const char* count;
        QString afterCut; // the device's points right after the cut
        QString afterAll; // and after the run that follows
    } cases[] = {
        {"--power-cut-after-ops", "1", "0 → 0" + unchanged, "0 → 2" + replaced},
        {"--power-cut-after-ops", "3", "0 → 2" + replaced, "2 → 2" + unchanged},
        {"--power-cut-after-ops", "4", "0 → 2" + replaced, "2 → 2" + unchanged},
        {"--power-cut-after-bytes", "1", "0 → 0" + unchanged, "0 → 2" + replaced},
        {"--power-cut-after-bytes", "270", "0 → 0" + unchanged, "0 → 2" + replaced},
        {"--power-cut-after-bytes", "1076", "0 → 0" + unchanged, "0 → 2" + replaced},
        // The card ends before a cut this late.
        {"--power-cut-after-bytes", "5000", "0 → 2" + replaced, "2 → 2" + unchanged},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.option) + ' ' + c.count;
        // Two markers with nothing between them are a valid file of no points. Each case must
        // start from it, since the case before left the device with 2 points.
        writeBytes(homePath(kDeviceFile), QByteArray("\x15\x02\x15\x02"));
        const CliRun tried = run({"card", "try", card.path(), c.option, c.count});
        ASSERT_EQ(tried.exitCode, 0) << label << tried.errText().toStdString();
        QStringList points;
        for (const QString& line : outLines(tried)) {
            // The label before the numbers is nine characters long, colon and space included, so
            // what remains is for example "0 → 2" and the remark in brackets.
            if (line.startsWith(QStringLiteral("ナビの登録地点: ")))
                points << line.mid(9);
        }
        // Exactly two count lines must appear, one for the run that is cut and one for the run
        // after it.
        EXPECT_EQ(points, QStringList({c.afterCut, c.afterAll}))
            << label << tried.out.toStdString();
        // Compares two truth values: the notice must be there for 5000, which exceeds the file's
        // 1076 bytes, and absent for the other cases.
        EXPECT_EQ(
            outLines(tried).contains(QStringLiteral("電源が切れる前にカードの実行が終わりました")),
            std::string(c.count) == "5000")
            << label;
        EXPECT_EQ(readBytes(homePath(kDeviceFile)), written) << label;
        EXPECT_TRUE(QDir(homePath("simulated-device/ResidentFlash/NAVI/User_Japan"))
                        .entryList({QStringLiteral("*.new"), QStringLiteral("*.old")}, QDir::Files)
                        .isEmpty())
            << label;
    }
}

TEST_F(CardTry, AReadCardCutShortLeavesTheCardsCopyWholeAfterTheNextRun) {
    // The records are filled with a byte other than zero, so a copy padded with zeros would not
    // pass for a whole one.
    const QByteArray twoPoints = QByteArray("\x15\x02") + QByteArray(2 * 536, 'p') + "\x15\x02";
    writeBytes(homePath("given.bin"), twoPoints);
    ASSERT_EQ(run({"card", "read", card.path(), "--simulator"}).exitCode, 0);
    // The file has 1076 bytes. 600 falls inside the second record, 1075 is one byte short, and
    // 1076 has all the data written but the copy not yet finished.
    for (const char* bytes : {"1", "600", "1075", "1076"}) {
        const CliRun tried = run({"card", "try", card.path(), "--device", homePath("given.bin"),
                                  "--power-cut-after-bytes", bytes});
        ASSERT_EQ(tried.exitCode, 0) << bytes << tried.errText().toStdString();
        EXPECT_TRUE(outLines(tried).contains(
            QStringLiteral("コピーの途中で電源が切れました: "
                           "\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin → "
                           "\\SDMMC\\R_ResisteredInfo.bin")))
            << bytes << tried.out.toStdString();
        EXPECT_EQ(readBytes(cardPath("R_ResisteredInfo.bin")), twoPoints) << bytes;
        EXPECT_FALSE(QFile::exists(cardPath("R_ResisteredInfo.bin.new"))) << bytes;
        // The device is only the source here, so the cut must leave its file as it was given.
        EXPECT_EQ(readBytes(homePath(kDeviceFile)), twoPoints) << bytes;
    }
}

TEST_F(CardTry, PowerCutOptionsAreCheckedFirst) {
    // With a good script on the card, the options are the one thing left that can be refused.
    ASSERT_EQ(run({"card", "write", card.path(), "--simulator", "--allow-empty"}).exitCode, 0);
    for (const QStringList& options :
         {QStringList{"--power-cut-after-bytes", "1", "--power-cut-after-ops", "1"},
          QStringList{"--power-cut-after-bytes", "0"}, QStringList{"--power-cut-after-ops", "-1"},
          QStringList{"--power-cut-after-ops", "two"}, QStringList{"--power-cut-after-bytes"}}) {
        const CliRun tried = run(QStringList{"card", "try", card.path()} + options);
        EXPECT_EQ(tried.exitCode, 2) << options.join(u' ').toStdString();
        // SetUp creates no device file, so its absence shows that the refusal came before the
        // simulated device was set up.
        EXPECT_FALSE(QFile::exists(homePath(kDeviceFile))) << options.join(u' ').toStdString();
    }
}

} // namespace
} // namespace pinwright::testing
