// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "cli/cli.h"
#include "editor/cards/drive_designation.h"
#include "fakes/editor_harness.h"
#include "sdcard/write_card.h"
#include "support/program_headers.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using Button = DriveDialogAnswer::Button;

// The main window after start-up, with one removable drive (a folder
// standing for the card) and device program sets in its program folder.
class EditorSdCardTest : public ::testing::Test {
protected:
    // The stub runners are plain text, a build the editor cannot tell, so no simulator question
    // comes up and message 0 stays the copy question, message 1 the closing notice. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(card.isValid());
        h.writeFile(QStringLiteral("writesd/quellrunner"), "runner");
        h.writeFile(QStringLiteral("readsd/quellrunner"), "runner");
        h.clock.fixed = QDateTime::currentDateTime();
        // Sizes in bytes, chosen to give clean figures in the label: 1288490188 / 2^30 is 1.2 and
        // 2040109465 / 2^30 is 1.9.
        h.drives.drives = {{card.path(), QStringLiteral("CARD"), 1288490188, 2040109465}};
        ASSERT_TRUE(form().start());
        // The position checks in the tests build on this origin: +500 gives 1500, 2500 for the
        // drive dialog, +2000 gives 3000, 4000 for notices.
        form().window.move(1000, 2000);
        h.dialogs.messageBoxes.clear();
    }

    MainPresenter& form() { return *h.form; }

    // Returns the read button's state and expects the two import buttons and the write button to
    // agree with it, so a call also fails the test when the four drift apart.
    bool sdButtonsEnabled() {
        const bool command5 = form().readCardButton.Enabled();
        EXPECT_EQ(form().cardImportButtons[0].Enabled(), command5);
        EXPECT_EQ(form().cardImportButtons[1].Enabled(), command5);
        EXPECT_EQ(form().writeCardButton.Enabled(), command5);
        return command5;
    }

    // Depends on the byte counts given to the fake drive in SetUp; change both together.
    QString itemText() const { return card.path() + QStringLiteral("  CARD  (1.2GB / 1.9GB)"); }

    testing::EditorHarness h;
    QTemporaryDir card;
};

// Walks the designation through both ends: OK stores the drive, fills the label and enables the
// buttons, while Cancel clears a drive that was already designated rather than keeping it.
TEST_F(EditorSdCardTest, DesignationEnablesTheSdButtonsAndCancelDisablesThem) {
    EXPECT_FALSE(sdButtonsEnabled());
    h.dialogs.driveDialogAnswers = {{Button::Ok, 0}};
    form().driveButton.click();
    ASSERT_EQ(h.dialogs.driveDialogs.size(), 1u);
    EXPECT_EQ(h.dialogs.driveDialogs[0].where.left, 1500);
    EXPECT_EQ(h.dialogs.driveDialogs[0].where.top, 2500);
    EXPECT_EQ(form().sdCard().drive(), card.path());
    EXPECT_EQ(form().driveLabel.Caption(),
              itemText() + QStringLiteral("をSDカードドライブに指定しました"));
    EXPECT_TRUE(sdButtonsEnabled());

    h.dialogs.driveDialogAnswers = {{Button::Cancel, 0}};
    form().driveButton.click();
    EXPECT_EQ(form().sdCard().drive(), QString());
    EXPECT_EQ(form().driveLabel.Caption(), QStringLiteral("SDカードドライブが指定されていません"));
    EXPECT_FALSE(sdButtonsEnabled());
}

// The runner label is worked out when the drive button is used, so the test presses it again after
// changing the program folder. The text stub counts as an unknown build.
TEST_F(EditorSdCardTest, DesignatedDriveShowsWhichBuildOfTheRunnerCardsGet) {
    EXPECT_EQ(form().runnerLabel.Caption(), QString());
    h.dialogs.driveDialogAnswers = {{Button::Ok, 0}};
    form().driveButton.click();
    EXPECT_EQ(form().runnerLabel.Caption(), QStringLiteral("Quellrunner: 種類が分かりません"));

    // A Windows CE ARM runner in the program folder's device programs.
    const QByteArray ce = testing::WindowsCeArmHeader();
    // The stubs in writesd and readsd are still there, so the new label shows that a runner in
    // devicesd takes precedence over them.
    h.writeFile(QStringLiteral("devicesd/Quellrunner.exe"), ce);
    h.writeFile(QStringLiteral("devicesd/Copy.QRX"), "copy");
    h.dialogs.driveDialogAnswers = {{Button::Ok, 0}};
    form().driveButton.click();
    EXPECT_EQ(form().runnerLabel.Caption(), QStringLiteral("Quellrunner: Windows CE ARM 用"));
    EXPECT_EQ(form().driveLabel.Caption(),
              itemText() + QStringLiteral("をSDカードドライブに指定しました"));

    h.dialogs.driveDialogAnswers = {{Button::Cancel, 0}};
    form().driveButton.click();
    EXPECT_EQ(form().runnerLabel.Caption(), QString());
}

TEST_F(EditorSdCardTest, NoDriveKeepsTheDesignationAndTheButtonsFollowIt) {
    h.dialogs.driveDialogAnswers = {{Button::Ok, 0}};
    form().driveButton.click();
    h.drives.drives.clear();
    form().driveButton.click();
    ASSERT_EQ(h.dialogs.choices.size(), 1u);
    EXPECT_EQ(h.dialogs.choices[0].text, kNoDrivesNotice);
    EXPECT_EQ(h.dialogs.choices[0].where.left, 3000);
    EXPECT_EQ(form().sdCard().drive(), card.path());
    EXPECT_TRUE(sdButtonsEnabled());
}

// The menu item works while the SD buttons are disabled. It designates a drive on its way, but the
// buttons stay disabled until the drive button itself is used.
TEST_F(EditorSdCardTest, ReadCardFromTheMenuDesignatesFirstAndLeavesTheButtons) {
    h.dialogs.driveDialogAnswers = {{Button::Ok, 0}};
    form().fileMenu.item(QStringLiteral("readCardItem"))->click();
    EXPECT_EQ(h.dialogs.driveDialogs.size(), 1u);
    EXPECT_EQ(form().sdCard().drive(), card.path());
    EXPECT_EQ(form().driveLabel.Caption(),
              itemText() + QStringLiteral("をSDカードドライブに指定しました"));
    EXPECT_FALSE(sdButtonsEnabled());
    // Index 1, because the question before copying comes first.
    EXPECT_EQ(h.dialogs.messageTexts().value(1),
              card.path() + QStringLiteral(": にNAVIから読出用プログラムを書き込みました\r\n"
                                           "SDカードをNAVIに差し込んでください"));
    EXPECT_TRUE(QFileInfo::exists(card.filePath(QStringLiteral("quellrunner"))));

    // The button does the same once a drive is designated, without the dialog.
    h.dialogs.messages.clear();
    form().driveButton.click(); // closed by its close box: nothing changes but the buttons
    form().readCardButton.click();
    // The second dialog belongs to the drive button press; the read button added none. The two
    // messages are again the copy question and the closing notice.
    EXPECT_EQ(h.dialogs.driveDialogs.size(), 2u);
    EXPECT_EQ(h.dialogs.messageTexts().size(), 2);
}

// The grid has a header in row 0, so two rows mean one point. The asterisk in the caption must not
// reach the card: the script is compared with one made from the bare name.
TEST_F(EditorSdCardTest, WriteCardTakesTheCurrentPageAndItsCaption) {
    h.dialogs.driveDialogAnswers = {{Button::Ok, 0}};
    form().driveButton.click();
    form().tabs.setCaption(QStringLiteral("旅行*"));
    form().grid.setRows(2);
    form().grid.setTextMatrix(1, 1, QStringLiteral("東京駅"));
    form().grid.setTextMatrix(1, 2, QStringLiteral("35.681236"));
    form().grid.setTextMatrix(1, 3, QStringLiteral("139.767085"));
    form().writeCardButton.click();
    EXPECT_EQ(form().sdCard().dataName(), QStringLiteral("W_RegisteredInfo.bin"));
    EXPECT_EQ(h.dialogs.messageTexts().value(1),
              QStringLiteral("SDカードにNAVI出力用プログラムとデータを書き込みました\r\n"
                             "SDカードをNAVIに差し込んでください"));
    EXPECT_EQ(h.dialogs.messages[1].where.top, 4000);
    QFile script(card.filePath(QStringLiteral("Quellrunner.txt")));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(script.readAll(), WriteCardScriptBytes(QStringLiteral("旅行")));
    // One record of 536 bytes between two 2-byte markers: 2 + 536 + 2 = 540.
    EXPECT_EQ(QFileInfo(card.filePath(QStringLiteral("W_RegisteredInfo.bin"))).size(), 540);
}

// Covers the question that guards the device's own points. It goes through the safety fake, not
// the dialogs, so its texts and answers are counted apart from ordinary messages.
TEST_F(EditorSdCardTest, AnEmptyPageAsksBeforeItsCardWipesTheDevice) {
    h.dialogs.driveDialogAnswers = {{Button::Ok, 0}};
    form().driveButton.click();
    form().tabs.setCaption(QStringLiteral("旅行"));
    ASSERT_EQ(form().grid.Rows(), 1);

    form().writeCardButton.click(); // unanswered: the safe answer, cancel
    ASSERT_EQ(h.safety.confirmTexts.size(), 1);
    const QString question = h.safety.confirmTexts[0];
    EXPECT_TRUE(question.startsWith(QStringLiteral("旅行 には地点がありません。")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("ナビに登録されている地点はすべて消え")));
    // The question has to come before the first file is copied; otherwise a refusal would leave a
    // half-made card behind.
    EXPECT_TRUE(QDir(card.path()).isEmpty()) << "cancelled: no card";
    EXPECT_EQ(h.dialogs.messages.size(), 0u);

    h.safety.confirmAnswers = {true};
    form().writeCardButton.click();
    EXPECT_EQ(h.safety.confirmTexts.size(), 2);
    // No records, just the two 2-byte markers. A card with this file empties the device's list.
    EXPECT_EQ(QFileInfo(card.filePath(QStringLiteral("W_RegisteredInfo.bin"))).size(), 4)
        << "asked for: the empty list is written";

    // A page with points is written without the question.
    form().grid.setRows(2);
    // A second row is enough to count as a point here, even with its cells unfilled, so the number
    // of questions stays at two.
    form().writeCardButton.click();
    EXPECT_EQ(h.safety.confirmTexts.size(), 2);
}

// A folder of the user's chosen in the drive dialog in place of a card.
class EditorFolderCardTest : public EditorSdCardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        h.writeFile(QStringLiteral("writesd/Copy.QRX"), "copy");
        h.writeFile(QStringLiteral("readsd/Quellrunner.txt"), "read script");
        h.writeFile(QStringLiteral("tabcaption0.txt"),
                    EncodeShiftJis(QStringLiteral("旅行\r\n")).bytes);
        h.writeFile(
            QStringLiteral("ptmp/tmp0.tmp"),
            EncodeShiftJis(
                QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                               "大阪駅,34.702485,135.495951,6259,2008/05/01 13:45:00,0,0\n"))
                .bytes);
        EditorSdCardTest::SetUp();
    }

    void chooseFolder(const QString& path) {
        h.dialogs.driveDialogAnswers = {{Button::Folder, 0}};
        h.dialogs.folderAnswers = {path};
        form().driveButton.click();
    }

    // Every file under the folder, by its path inside it, with its bytes.
    static std::map<QString, QByteArray> filesIn(const QString& root) {
        std::map<QString, QByteArray> files;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            files[QDir(root).relativeFilePath(path)] = file.readAll();
        }
        return files;
    }

    QTemporaryDir folder;
};

TEST_F(EditorFolderCardTest, AChosenFolderIsTheCardAndIsNamedByItsPath) {
    chooseFolder(folder.path());
    EXPECT_EQ(form().sdCard().drive(), folder.path());
    EXPECT_TRUE(form().sdCard().driveIsFolder());
    EXPECT_EQ(form().driveLabel.Caption(), QDir::toNativeSeparators(folder.path()) +
                                               QStringLiteral("をSDカードドライブに指定しました"));
    EXPECT_TRUE(sdButtonsEnabled());
    ASSERT_EQ(h.dialogs.folderRequests.size(), 1u);

    // Cancelled, the folder dialog leaves the designation as it was.
    h.dialogs.driveDialogAnswers = {{Button::Folder, 0}};
    h.dialogs.folderAnswers = {std::nullopt};
    form().driveButton.click();
    EXPECT_EQ(form().sdCard().drive(), folder.path());
    EXPECT_EQ(h.dialogs.folderRequests[1].initialFolder, folder.path());
}

TEST_F(EditorFolderCardTest, AWriteCardInAFolderHoldsWhatTheCommandLineWrites) {
    ASSERT_EQ(QString(form().tabs.Caption()).remove(u'*'), QStringLiteral("旅行"));
    ASSERT_EQ(form().grid.Rows(), 3);
    chooseFolder(folder.path());
    form().writeCardButton.click();
    EXPECT_EQ(h.dialogs.messageTexts().value(0),
              folder.path() + QStringLiteral(": にナビに出力するプログラムを書き込みます"));
    EXPECT_EQ(h.dialogs.messageTexts().value(1),
              QStringLiteral("SDカードにNAVI出力用プログラムとデータを書き込みました\r\n"
                             "SDカードをNAVIに差し込んでください"));

    // pinwright-cli card write DIR on the same program folder.
    QTemporaryDir byCli;
    ASSERT_TRUE(byCli.isValid());
    qputenv("PINWRIGHT_HOME", h.folder().toUtf8());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    CliConsole console(out, err);
    const int exitCode = RunCli({"card", "write", byCli.path(), "--page", "1"}, console);
    qunsetenv("PINWRIGHT_HOME");
    std::fclose(out);
    std::fclose(err);
    ASSERT_EQ(exitCode, 0);

    const std::map<QString, QByteArray> written = filesIn(folder.path());
    EXPECT_EQ(written, filesIn(byCli.path()));
    for (const char* name : {"quellrunner", "Copy.QRX", "Quellrunner.txt", "W_RegisteredInfo.bin"})
        EXPECT_EQ(written.count(QString::fromLatin1(name)), 1u) << name;
    EXPECT_EQ(written.at(QStringLiteral("W_RegisteredInfo.bin")).size(), 4 + 2 * 536);
}

TEST_F(EditorFolderCardTest, AReadCardGoesIntoTheFolderAndAMissingFolderIsReported) {
    chooseFolder(folder.path());
    form().readCardButton.click();
    EXPECT_EQ(h.dialogs.messageTexts().value(1),
              folder.path() + QStringLiteral(": にNAVIから読出用プログラムを書き込みました\r\n"
                                             "SDカードをNAVIに差し込んでください"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("quellrunner"))));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("Quellrunner.txt"))));

    // The folder gone, nothing is written and the message names it.
    const QString gone = folder.path();
    ASSERT_TRUE(folder.remove());
    h.dialogs.messages.clear();
    form().writeCardButton.click();
    EXPECT_FALSE(QFileInfo::exists(gone));
    const QString last = h.dialogs.messageTexts().value(1);
    EXPECT_TRUE(last.startsWith(gone + QStringLiteral(": エラーが発生しました")))
        << last.toStdString();
    EXPECT_TRUE(
        last.contains(QStringLiteral("フォルダがありません: ") + QDir::toNativeSeparators(gone)))
        << last.toStdString();
}

} // namespace
} // namespace pinwright
