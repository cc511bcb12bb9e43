// card try: a card written by the tool runs on the simulated device of the
// program folder with the host-built runner; what the device shows and
// copies is printed and the change of its registered points summed up.

#include "base/shift_jis.h"
#include "cli_files.h"
#include "cli_process.h"

namespace pinwright::testing {
namespace {

const QString kDeviceFile =
    QStringLiteral("simulated-device/ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin");

class CardTry : public CliTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(card.isValid());
        // The program folder's sets as the build lays them out.
        for (const QString& set : {QStringLiteral("writesd"), QStringLiteral("readsd")}) {
            const QDir built(QStringLiteral(PINWRIGHT_BINARY_DIR "/app/") + set);
            const QStringList files = built.entryList(QDir::Files);
            ASSERT_TRUE(files.contains(QStringLiteral("quellrunner")))
                << built.path().toStdString();
            QDir().mkpath(homePath(set));
            for (const QString& file : files)
                ASSERT_TRUE(QFile::copy(built.filePath(file), homePath(set + u'/' + file)));
        }
        writeBytes(homePath("tabcaption0.txt"),
                   EncodeShiftJis(QStringLiteral("P1\r\n旅行\r\n")).bytes);
        writeBytes(homePath("ptmp/tmp1.tmp"),
                   EncodeShiftJis(
                       QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                                      "富士山,35.360556,138.727778,6259,2008/05/01 13:45:00,3,0\n"))
                       .bytes);
    }
    QString cardPath(const QString& name) const { return QDir(card.path()).filePath(name); }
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
    EXPECT_EQ(readBytes(homePath(kDeviceFile)), readBytes(cardPath("W_RegisteredInfo.bin")));

    // The device is kept: the same card again changes nothing.
    const CliRun again = run({"card", "try", card.path()});
    ASSERT_EQ(again.exitCode, 0) << again.errText().toStdString();
    EXPECT_EQ(outLines(again).last(),
              QStringLiteral("ナビの登録地点: 2 → 2 (RegisteredInfo.bin は変わりませんでした)"));

    // The device's own card folder is no card to try: it would be emptied.
    const CliRun inside = run({"card", "try", homePath("simulated-device/SDMMC")});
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
    EXPECT_TRUE(lines.contains(
        QStringLiteral("ナビの登録地点: 1 → 1 (RegisteredInfo.bin は変わりませんでした)")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("カードに書き込まれたファイル: R_ResisteredInfo.bin")));
    EXPECT_EQ(readBytes(cardPath("R_ResisteredInfo.bin")), onePoint);
}

TEST_F(CardTry, FailuresSaySo) {
    // No script on the card.
    const CliRun noScript = run({"card", "try", card.path()});
    EXPECT_EQ(noScript.exitCode, 1);
    EXPECT_TRUE(noScript.errText().contains(QStringLiteral("Quellrunner.txt")));
    // No simulator build in the program folder.
    ASSERT_EQ(run({"card", "write", card.path(), "--simulator", "--allow-empty"}).exitCode, 0);
    ASSERT_TRUE(QDir(homePath("writesd")).removeRecursively());
    ASSERT_TRUE(QDir(homePath("readsd")).removeRecursively());
    const CliRun noRunner = run({"card", "try", card.path()});
    EXPECT_EQ(noRunner.exitCode, 1);
    EXPECT_TRUE(noRunner.errText().contains(QStringLiteral("シミュレータ用")));
    EXPECT_EQ(run({"card", "try"}).exitCode, 2);
}

} // namespace
} // namespace pinwright::testing
