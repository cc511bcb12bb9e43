// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells the user after a command: the status line
// (StatusText), the notices, the clipboard when no browser opens a map.

#include "editor/context/device_file_texts.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"
#include "formats/registered_info.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Drives the window through the harness and compares what it tells the user after a command. Each
// test starts with a window that start() has set up, whose grid holds only the header row until a
// point is added. Text enters through the paste box and the add button, and the outcome is read
// from the grid, the status caption and the fakes that record dialogs, opened addresses and
// clipboard texts. Answers for a file dialog have to be queued before the command that asks for
// them. The export tests build on the same fixture and load a page of three points first.
class EditorFeedbackTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a window
    // that did not start.
    void SetUp() override { ASSERT_TRUE(form.start()); }

    // Takes the same way as a user: the edit only fills the box, and the click is what adds the
    // point.
    void paste(const QString& text) {
        form.pasteBox.userEdited(text);
        form.addPointButton.click();
    }
    // New points go to the end of the grid, so the last row is the one just added. Row 0 is the
    // header; with no points this would read the header's text.
    QString lastName() const { return form.grid.TextMatrix(form.grid.Rows() - 1, ColName); }

    EditorHarness h;
    // Bound once to the window the harness made, so it must stand after h and is no longer valid
    // when h.form is replaced.
    MainPresenter& form = *h.form;
};

// --- Pasted text --------------------------------------------------------------------

TEST_F(EditorFeedbackTest, TextWithoutAPointSaysSoInTheStatusLine) {
    // Taken before the first paste, so that the check at the end compares with the caption from
    // start-up.
    const QString sdText = form.driveLabel.Caption();
    // A lone number, a place name without coordinates, and nothing at all: the same answer is
    // expected for the three.
    for (const char* text : {"26.0", "東京駅", ""}) {
        SCOPED_TRACE(text);
        // Set anew in every round; otherwise the message of the round before would satisfy the
        // check.
        form.StatusText.setCaption(QStringLiteral("before"));
        paste(QString::fromUtf8(text));
        EXPECT_EQ(form.StatusText.Caption(), QStringLiteral("緯度経度が見つかりませんでした"));
        // One row is the header alone, so nothing was added.
        EXPECT_EQ(form.grid.Rows(), 1);
    }
    EXPECT_EQ(form.driveLabel.Caption(), sdText) << "driveLabel keeps the SD card drive";
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(EditorFeedbackTest, AnAddedPointSaysWhatWasReadAndWhatWasAdded) {
    // The status names the kind of text that was recognised and the point with six decimals. For
    // the degrees case, 35 + 40/60 + 52.4/3600 = 35.681222 and 139 + 46/60 + 1.6/3600 =
    // 139.767111. In the OpenStreetMap address the marker (mlat, mlon) counts, not the rounded map
    // centre behind the #.
    const struct {
        const char* text;
        const char* status;
    } cases[] = {
        {"https://www.google.com/maps/@35.681236,139.767125,17z",
         "Googleマップのアドレスから 35.681236, 139.767125 を追加しました"},
        {"https://www.openstreetmap.org/?mlat=35.681236&mlon=139.767125#map=17/35.68/139.76",
         "OpenStreetMapのアドレスから 35.681236, 139.767125 を追加しました"},
        {"https://maps.apple.com/?ll=35.681236,139.767125",
         "Appleマップのアドレスから 35.681236, 139.767125 を追加しました"},
        {"北緯35度40分52.4秒 東経139度46分1.6秒",
         "度分秒の文字列から 35.681222, 139.767111 を追加しました"},
        {"35.681236,139.767125 mapion",
         "緯度経度の文字列から 35.681236, 139.767125 を追加しました"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Points pile up over the rounds. Because the header is counted too, the old row count is
        // also the number of the point about to be added.
        const int rows = form.grid.Rows();
        paste(QString::fromUtf8(c.text));
        // Fatal, because without a new row lastName() would give the point of an earlier round.
        ASSERT_EQ(form.grid.Rows(), rows + 1);
        EXPECT_EQ(form.StatusText.Caption(), QString::fromUtf8(c.status));
        // Padded to three digits: the first point is expected as 001, the fifth as 005.
        EXPECT_EQ(lastName(), QStringLiteral("%1").arg(rows, 3, 10, QLatin1Char('0')))
            << "no place name: the row number";
    }
}

TEST_F(EditorFeedbackTest, APlaceNameInTheAddressNamesThePoint) {
    // Percent codes and + signs in the name are decoded, a line break becomes one space and a
    // comma becomes the full-width one. A "name" that is itself a coordinate, in decimals or in
    // degrees and minutes, does not count, and the point gets its row number as if no name were
    // there.
    const struct {
        const char* text;
        const char* name; // empty: the row number
    } cases[] = {
        {"https://www.google.com/maps/place/%E6%9D%B1%E4%BA%AC%E9%A7%85/"
         "@35.6812362,139.7645445,17z/data=!3m1!4b1!4m6!3m5!8m2!3d35.6812362!4d139.7671248",
         "東京駅"},
        {"https://www.google.co.jp/maps/place/Tokyo+Station,+Marunouchi/"
         "@35.6812362,139.7645445,17z",
         "Tokyo Station， Marunouchi"},
        {"https://www.google.com/maps/place/A%0D%0AB%2C+C/@35.68,139.76,17z", "A B， C"},
        {"https://www.google.com/maps/place/35.681236,139.767125/@35.68,139.76,17z", ""},
        {"https://www.google.com/maps/place/35%C2%B040'52.4%22N+139%C2%B046'01.6%22E/"
         "@35.6812362,139.7645445,17z/data=!3d35.6812362!4d139.7671248",
         ""},
        {"https://maps.apple.com/?q=%E6%9D%B1%E4%BA%AC%E3%82%BF%E3%83%AF%E3%83%BC"
         "&ll=35.658581,139.745433",
         "東京タワー"},
        {"https://maps.apple.com/?q=Tokyo+Tower&ll=35.658581,139.745433", "Tokyo Tower"},
        {"https://maps.apple.com/?q=35.658581,139.745433", ""},
        {"https://maps.apple.com/?ll=35.658581,139.745433", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int rows = form.grid.Rows();
        paste(QString::fromUtf8(c.text));
        ASSERT_EQ(form.grid.Rows(), rows + 1);
        // The fourth case has no usable name and is the fourth point on the page, so it is
        // expected as 004.
        const QString expected = *c.name ? QString::fromUtf8(c.name)
                                         : QStringLiteral("%1").arg(rows, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(lastName(), expected);
        if (*c.name) {
            // Only the end is compared, as the start of the message depends on where the text came
            // from. Points without a name have no such ending.
            EXPECT_TRUE(form.StatusText.Caption().endsWith(
                QStringLiteral("を「%1」として追加しました").arg(expected)))
                << form.StatusText.Caption().toStdString();
        }
    }
    // The name is stored as the page holds it.
    EXPECT_TRUE(h.readFile("ptmp/tmp0.tmp").contains("\nA B\x81\x43 C,35.680000,"));
}

TEST_F(EditorFeedbackTest, EnterInThePasteBoxPressesAdd) {
    form.pasteBox.userEdited(QStringLiteral("35.5,139.5"));
    form.pasteBox.raiseKeyPress('a');
    EXPECT_EQ(form.grid.Rows(), 1) << "another key adds nothing";
    // 13 is the character code of the Enter key.
    form.pasteBox.raiseKeyPress(13);
    EXPECT_EQ(form.grid.Rows(), 2);
    form.addPointButton.setEnabled(false);
    form.pasteBox.raiseKeyPress(13);
    EXPECT_EQ(form.grid.Rows(), 2) << "as the button: not while it is disabled";
}

// --- Map display without a browser ----------------------------------------------------

TEST_F(EditorFeedbackTest, AMapThatNoBrowserOpensGoesToTheClipboardWithANotice) {
    paste(QStringLiteral("35.5,139.5"));
    // Puts the cursor on the first point; row 0 is the header.
    form.grid.setRow(1);

    form.showMapButton.click();
    // The first click is the normal case: one address opened, and neither clipboard nor dialog
    // used.
    ASSERT_EQ(h.shell.opened.size(), 1);
    EXPECT_TRUE(h.clipboard.texts.isEmpty()) << "the browser opened it";
    EXPECT_TRUE(h.dialogs.messages.empty());

    // From here on the fake shell reports failure, yet it still records the address, so the second
    // attempt can be compared below.
    h.shell.succeed = false;
    form.showMapButton.click();
    ASSERT_EQ(h.shell.opened.size(), 2);
    // The clipboard gets exactly the address the browser was asked to open, not a second form of
    // it.
    EXPECT_EQ(h.clipboard.texts, QStringList{h.shell.opened[1]});
    EXPECT_TRUE(h.shell.opened[1].startsWith("https://www.openstreetmap.org/?mlat="));
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.dialogs.messages[0].text.contains(QStringLiteral("ブラウザ")));
    EXPECT_TRUE(h.dialogs.messages[0].text.contains(QStringLiteral("クリップボード")));
    // There is nothing to decide, so the notice comes without a cancel button.
    EXPECT_FALSE(h.dialogs.messages[0].withCancel);
    EXPECT_TRUE(form.StatusText.Caption().contains(QStringLiteral("クリップボード")));
}

TEST_F(EditorFeedbackTest, WithoutAClipboardTheNoticeGivesTheAddressItself) {
    // The old window goes before the new one is made on the same folder and fakes. From here the
    // fixture's form refers to a destroyed object; the rest of the test has to use bare.
    h.form.reset();
    // The ports are listed without a clipboard, which leaves the notice as the one place where the
    // user can get the address.
    h.form = std::make_unique<MainPresenter>(
        EditorPorts{h.dialogs, h.shell, h.clock, h.drives, &h.http}, h.folder(), QString());
    MainPresenter& bare = *h.form;
    ASSERT_TRUE(bare.start());
    bare.pasteBox.userEdited(QStringLiteral("35.5,139.5"));
    bare.addPointButton.click();
    bare.grid.setRow(1);
    h.shell.succeed = false;
    bare.showMapButton.click();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    // The address stands at the very end of the text, with nothing after it.
    EXPECT_TRUE(h.dialogs.messages[0].text.endsWith(h.shell.opened[0]));
}

// --- Exports --------------------------------------------------------------------------

class EditorExportFeedbackTest : public EditorFeedbackTest {
protected:
    // The base class starts the window first; the page file is written only afterwards and then
    // loaded by hand.
    void SetUp() override {
        EditorFeedbackTest::SetUp();
        h.writeFile(QStringLiteral("ptmp/tmp0.tmp"),
                    "A,35.100000,139.100000,6259,2008/05/01 13:45:00,3,0\n"
                    "B,35.200000,139.200000,6259,2008/05/01 13:45:00,3,0\n"
                    "C,35.300000,139.300000,6259,2008/05/01 13:45:00,3,0\n");
        // Writing the file does not change the grid by itself; readPage(0) brings the three points
        // in, giving four rows with the header.
        form.pages().readPage(0);
        ASSERT_EQ(form.grid.Rows(), 4);
        h.writeFile(QStringLiteral("ストラーダpoiテンプレート.txt"),
                    "H\r\n#\r\n#NAME#=#LAT#/#LON#\r\n#\r\nF\r\n");
        // "out" stands for a card, so that the .poi export finds its DRIVE folder there.
        QDir(h.folder()).mkpath(QStringLiteral("out/DRIVE"));
        h.drives.drives = {
            {h.path(QStringLiteral("out")), QStringLiteral("CARD"), 1 << 30, 1 << 30}};
    }
    // The 3 is the number of points SetUp() puts on the page, so both have to change together.
    QString written(const QString& path) const {
        return QDir::toNativeSeparators(path) + QStringLiteral(" に 3 地点を書き出しました");
    }
};

TEST_F(EditorExportFeedbackTest, EveryExportSaysWhereItWroteHowManyPoints) {
    const QString favList = h.path(QStringLiteral("out/FavList.txt"));
    // The answer must be there before the export asks for a file name. The three exports use
    // different paths, so a caption left by the one before cannot pass for the next.
    h.dialogs.saveAnswers = {favList};
    form.deviceFiles().writeFavList();
    EXPECT_EQ(form.StatusText.Caption(), written(favList));

    // Lies inside the DRIVE folder made in SetUp().
    const QString poi = h.path(QStringLiteral("out/DRIVE/spots.poi"));
    h.dialogs.saveAnswers = {poi};
    form.deviceFiles().writePoiFile();
    EXPECT_EQ(form.StatusText.Caption(), written(poi));

    const QString bin = h.path(QStringLiteral("out/RegisteredInfo.bin"));
    h.dialogs.saveAnswers = {bin};
    form.deviceFiles().WriteRegisteredInfo();
    EXPECT_EQ(form.StatusText.Caption(), written(bin));
}

TEST_F(EditorExportFeedbackTest, AFailedOrCancelledExportClaimsNothing) {
    const auto failed = [this](const char* relative) {
        return QDir::toNativeSeparators(h.path(QString::fromUtf8(relative))) +
               QStringLiteral(" に書き出せませんでした");
    };
    // Emptied first, so that the failure text below can only come from the export.
    form.StatusText.setCaption(QString());
    // The parent folders do not exist, and the export is expected to fail rather than create them.
    h.dialogs.saveAnswers = {h.path(QStringLiteral("missing/folder/FavList.txt"))};
    form.deviceFiles().writeFavList();
    EXPECT_EQ(form.StatusText.Caption(), failed("missing/folder/FavList.txt"));
    // An empty optional stands for a dialog the user cancelled. The caption must still be the
    // failure of the export before it.
    h.dialogs.saveAnswers = {std::nullopt};
    form.deviceFiles().writeFavList();
    EXPECT_EQ(form.StatusText.Caption(), failed("missing/folder/FavList.txt"))
        << "a cancelled dialog changes nothing";
    QDir(h.folder()).mkpath(QStringLiteral("out/DRIVE/taken.poi")); // a folder in its place
    // A file cannot be opened for writing where a folder has the same name, so this fails although
    // the parent folder exists.
    h.dialogs.saveAnswers = {h.path(QStringLiteral("out/DRIVE/taken.poi"))};
    form.deviceFiles().writePoiFile();
    EXPECT_EQ(form.StatusText.Caption(), failed("out/DRIVE/taken.poi"));
}

// --- The home/office notice -------------------------------------------------------------

TEST_F(EditorFeedbackTest, TheHomeOfficeNoticeFollowsOnlyAFileThatHeldSuchPoints) {
    // Records that start with 0 and are named 自宅 or 会社 bring the notice, alone or beside an
    // ordinary point. The same 0 with the name 自宅(PC) does not, so the 0 alone is not enough. An
    // empty list brings none either.
    const struct {
        std::vector<RegisteredRecord> records;
        bool notice;
    } cases[] = {
        {{{1, QStringLiteral("東京駅"), 35.68, 139.76}}, false},
        {{{1, QStringLiteral("東京駅"), 35.68, 139.76}, {0, QStringLiteral("自宅"), 35.5, 139.5}},
         true},
        {{{0, QStringLiteral("会社"), 35.5, 139.5}}, true},
        {{{0, QStringLiteral("自宅(PC)"), 35.5, 139.5}}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records.size());
        // A notice left from an earlier round would make a later check pass or fail wrongly.
        h.dialogs.messages.clear();
        // Every round starts from an empty page, so points imported by the round before play no
        // part.
        h.writeFile(QStringLiteral("ptmp/tmp0.tmp"), "");
        form.pages().readPage(0);
        h.writeFile(QStringLiteral("RegisteredInfo.bin"), EncodeRegisteredInfo(c.records));
        h.dialogs.openAnswers = {h.path(QStringLiteral("RegisteredInfo.bin"))};
        form.deviceFiles().importFromFile(ImportMode::Replace);
        // Looks for this one text among the messages, so that other messages of the import do not
        // disturb the result.
        EXPECT_EQ(h.dialogs.messageTexts().contains(kHomeOfficeSkipped), c.notice);
    }
}

} // namespace
