// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/context/device_file_texts.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"
#include "formats/format_table.h"
#include "formats/registered_info.h"
#include "support/qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Import text and page files share this comma-separated layout, one point to a line, so the same
// kind of line can stand in a chosen file or in ptmp/tmp0.tmp.
const QByteArray kTextLine = "T1,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n";
const QByteArray kPageLine = "old,1.000000,2.000000,6259,2008/05/01 13:45:00,1,0\n";

// An unreadable fixture gives an empty array rather than a failure, so a test that slices the
// bytes has to check the size first.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window after start-up, placed at 1000, 2000 twips, with a folder
// standing for a removable card.
class EditorDeviceFilesTest : public ::testing::Test {
protected:
    // No drive is designated here, although one is on offer; tests that need the card call
    // setDrive themselves. The window position is the base for the dialog positions checked later.
    void SetUp() override {
        ASSERT_TRUE(card.isValid());
        h.drives.drives = {{card.path(), QStringLiteral("CARD"), 1 << 30, 1 << 30}};
        ASSERT_TRUE(form().start());
        form().window.move(1000, 2000);
        h.dialogs.messageBoxes.clear();
    }

    MainPresenter& form() { return *h.form; }
    Grid& grid() { return h.form->grid; }
    QString cardPath(const QString& name) const { return card.filePath(name); }
    // Does not create folders, so a name with a folder in it needs that folder made beforehand. An
    // existing file is truncated.
    void writeCard(const QString& name, const QByteArray& bytes) {
        QFile file(cardPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The marker text keeps a file that was never written apart from one written empty.
    QByteArray readCard(const QString& name) const {
        QFile file(cardPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // A page that already holds one saved point.
    void pageWithOnePoint() {
        // Goes through the page file and readPage instead of filling cells, so that the grid and
        // the saved page agree from the start. Row 0 is the header, hence two rows for one point.
        h.writeFile(QStringLiteral("ptmp/tmp0.tmp"), kPageLine);
        form().pages().readPage(0);
        ASSERT_EQ(grid().Rows(), 2);
    }
    // Starts at row 1 to leave out the header, so an empty page gives an empty list.
    QStringList names() {
        QStringList result;
        for (int row = 1; row < grid().Rows(); ++row)
            result << grid().TextMatrix(row, ColName);
        return result;
    }
    QStringList shown() const { return h.dialogs.messageTexts(); }

    testing::EditorHarness h;
    QTemporaryDir card;
};

// --- Import -------------------------------------------------------------------------

TEST_F(EditorDeviceFilesTest, FileDialogIsAskedForAnyPointFile) {
    // This folder must come back as the dialog's start folder. No answer is queued for the dialog,
    // which makes it a cancelled one.
    form().dialogFolder = card.path();
    form().deviceFiles().importFromFile(ImportMode::Replace);
    ASSERT_EQ(h.dialogs.openRequests.size(), 1u);
    const FileDialogOptions& options = h.dialogs.openRequests[0];
    EXPECT_EQ(options.title, QStringLiteral("ファイル読み込み"));
    EXPECT_EQ(options.initialFileName, QString());
    // Every format the table reads, together and each on its own.
    EXPECT_EQ(options.filter, StandardFormats().openFilter());
    // Pins the combined entry that stands first, with its leading patterns; the closing semicolon
    // shows that more follow.
    EXPECT_TRUE(options.filter.startsWith(
        QStringLiteral("読み込める地点ファイル|*.txt;*.bin;*.dat;*.poi;*.gpx;*.kml;*.kmz;")));
    EXPECT_EQ(options.defaultExtension, QStringLiteral(".bin"));
    EXPECT_EQ(options.initialFolder, card.path()) << "the settings' start folder";
    EXPECT_TRUE(options.fileMustExist);
    EXPECT_TRUE(options.folderMustExist);
    EXPECT_TRUE(shown().isEmpty()) << "a cancelled dialog shows nothing";
    // Cancelling must not even save the unchanged page.
    EXPECT_FALSE(h.exists(QStringLiteral("ptmp/tmp0.tmp")));
}

// Runs 4 file names by 2 modes by 2 page states, 16 rounds, and checks the messages, the rows and
// the saved page in each.
TEST_F(EditorDeviceFilesTest, ImportsTextByExtensionAndEverythingElseAsBinary) {
    // The extension decides, whatever its case: LIST.TXT is read as text, while .dat and a name
    // with no extension are read as binary.
    const struct {
        const char* file;
        bool binary;
    } files[] = {
        {"list.txt", false}, {"LIST.TXT", false}, {"points.dat", true}, {"RegisteredInfo", true}};
    for (const auto& f : files) {
        for (const bool add : {false, true}) {
            for (const bool pageHasPoints : {false, true}) {
                SCOPED_TRACE(::testing::Message() << f.file << (add ? " add" : " new")
                                                  << (pageHasPoints ? " onto points" : ""));
                // Rewriting the page file and reading it again resets the page, so no round sees
                // points from the one before.
                h.writeFile(QStringLiteral("ptmp/tmp0.tmp"), pageHasPoints ? kPageLine : "");
                form().pages().readPage(0);
                h.dialogs.messages.clear();
                const QString name = QString::fromUtf8(f.file);
                h.writeFile(name,
                            f.binary ? fixture("three_records_office_second.bin") : kTextLine);
                h.dialogs.openAnswers = {h.path(name)};
                add ? form().deviceFiles().importFromFile(ImportMode::Append)
                    : form().deviceFiles().importFromFile(ImportMode::Replace);

                // Built in the order the messages must appear: the question about the page first,
                // then the notice about skipped entries. An empty page raises no question.
                QStringList expectedMessages;
                if (pageHasPoints)
                    expectedMessages
                        << (add ? AskAppendToPageText(QStringLiteral("P1"), 1) : kAskOverwritePage);
                if (f.binary)
                    expectedMessages << kHomeOfficeSkipped;
                EXPECT_EQ(shown(), expectedMessages);

                QStringList expected;
                // Adding keeps the old point in front; replacing drops it.
                if (add && pageHasPoints)
                    expected << QStringLiteral("old");
                expected << (f.binary
                                 ? QStringList{QStringLiteral("東京駅"), QStringLiteral("自宅(PC)")}
                                 : QStringList{QStringLiteral("T1")});
                EXPECT_EQ(names(), expected);
                // The page file follows at once.
                EXPECT_EQ(h.readFile(QStringLiteral("ptmp/tmp0.tmp")).count('\n'), expected.size());
            }
        }
    }
}

// The question comes before anything is touched, so a refusal leaves both the grid and the page
// file as they were, the latter byte for byte.
TEST_F(EditorDeviceFilesTest, CancellingTheOverwriteQuestionLeavesThePage) {
    pageWithOnePoint();
    h.writeFile(QStringLiteral("list.txt"), kTextLine);
    h.dialogs.openAnswers = {h.path(QStringLiteral("list.txt"))};
    h.dialogs.messageAnswers = {1};
    form().deviceFiles().importFromFile(ImportMode::Replace);
    EXPECT_EQ(shown(), QStringList{kAskOverwritePage});
    // Window origin 1000, 2000 plus 2000 each way.
    EXPECT_EQ(h.dialogs.messages[0].where.left, 3000);
    EXPECT_EQ(h.dialogs.messages[0].where.top, 4000);
    EXPECT_EQ(names(), QStringList{QStringLiteral("old")});
    EXPECT_EQ(h.readFile(QStringLiteral("ptmp/tmp0.tmp")), kPageLine);
}

TEST_F(EditorDeviceFilesTest, AddingAsksWhereThePointsGoAndCancellingAddsNothing) {
    // Two points, so that the number in the question can be told from a fixed 1.
    h.writeFile(QStringLiteral("ptmp/tmp0.tmp"),
                QByteArray(kPageLine) + "second,3.000000,4.000000,6259,2008/05/01 13:45:00,1,0\n");
    form().pages().readPage(0);
    // The asterisk belongs to the caption, not the name: the question below must say 旅行 without
    // it.
    form().tabs.setCaption(QStringLiteral("旅行*"));
    h.writeFile(QStringLiteral("list.txt"), kTextLine);
    // The cancelled round has to come first. It leaves two points for the second round, whereas an
    // accepted one would make the next question speak of three.
    for (const int answer : {1, 0}) { // キャンセル, then OK
        SCOPED_TRACE(answer);
        h.dialogs.messages.clear();
        h.dialogs.openAnswers = {h.path(QStringLiteral("list.txt"))};
        h.dialogs.messageAnswers = {answer};
        form().deviceFiles().importFromFile(ImportMode::Append);
        EXPECT_EQ(shown(), QStringList{QStringLiteral(
                               "ページ「旅行」の 2 地点のあとに追加します。よろしいですか。")});
        EXPECT_TRUE(h.dialogs.messages[0].withCancel);
        EXPECT_EQ(names(), answer == 1
                               ? (QStringList{QStringLiteral("old"), QStringLiteral("second")})
                               : (QStringList{QStringLiteral("old"), QStringLiteral("second"),
                                              QStringLiteral("T1")}));
    }
}

// Shows the order of the checks: first the drive, then the data name, then the file itself. The
// first case has a name but no drive, the last has both but an empty card.
TEST_F(EditorDeviceFilesTest, SdImportExplainsWhatIsMissing) {
    const struct {
        QString drive;
        QString dataName;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("R_ResisteredInfo.bin"), kNoSdCard},
        {QStringLiteral("<card>"), QString(), kNoDataName},
        {QStringLiteral("<card>"), QStringLiteral("R_ResisteredInfo.bin"), kNoDataOnCard},
    };
    for (const auto& c : cases) {
        h.dialogs.messages.clear();
        // "<card>" in the table merely marks that a drive is wanted; the real folder path is put
        // in here.
        form().sdCard().setDrive(c.drive.isEmpty() ? QString() : card.path());
        form().sdCard().setDataName(c.dataName);
        form().deviceFiles().importFromCard(ImportMode::Replace);
        EXPECT_EQ(shown(), QStringList{c.message});
        EXPECT_FALSE(h.dialogs.messages[0].withCancel);
        EXPECT_EQ(grid().Rows(), 1);
    }
}

TEST_F(EditorDeviceFilesTest, NewAndAddButtonsReadTheReadCardsFile) {
    // A point on the page makes adding ask its own question after the first, so the order of the
    // two can be checked.
    pageWithOnePoint();
    form().sdCard().setDrive(card.path());
    writeCard(QStringLiteral("R_ResisteredInfo.bin"), fixture("three_records_office_second.bin"));
    // A valid list without points, beside the read card's file. Which of the two was read can then
    // be told from the rows.
    writeCard(QStringLiteral("W_RegisteredInfo.bin"), EncodeRegisteredInfo({}));

    h.dialogs.messageAnswers = {1}; // "地点データを読み込みますか": キャンセル
    form().deviceFiles().readCardPoints(1);
    EXPECT_EQ(shown(), QStringList{kAskReadPoints});
    EXPECT_TRUE(h.dialogs.messages[0].withCancel);
    // Pressing the button names the read card's file even when the question that follows is
    // refused.
    EXPECT_EQ(form().sdCard().dataName(), QStringLiteral("R_ResisteredInfo.bin"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("old")});

    h.dialogs.messages.clear();
    // No answers are queued now, and unanswered messages count as OK.
    form().deviceFiles().readCardPoints(1); // OK to both questions
    EXPECT_EQ(shown(), (QStringList{kAskReadPoints, AskAppendToPageText(QStringLiteral("P1"), 1),
                                    kHomeOfficeSkipped}));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("old"), QStringLiteral("東京駅"),
                                    QStringLiteral("自宅(PC)")}));
    // The question and the notice sit beside "新規"; the overwrite question at +2000.
    const auto& question = h.dialogs.messages[0].where;
    const auto& notice = h.dialogs.messages[2].where;
    // 1000 + 8300 + 500 = 9800 from the left and 2000 + 5520 = 7520 from the top. The notice after
    // reading must reuse this place, while the question about adding sits at the usual offset.
    EXPECT_EQ(question.left, form().window.Left() + 8300 + 500) << "right of the button";
    EXPECT_EQ(question.top, form().window.Top() + 5520);
    EXPECT_EQ(notice.left, question.left);
    EXPECT_EQ(notice.top, question.top);
    EXPECT_EQ(h.dialogs.messages[1].where.left, 3000);

    // Argument 0 replaces where 1 adds, so "old" is gone afterwards.
    form().deviceFiles().readCardPoints(0);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("東京駅"), QStringLiteral("自宅(PC)")}));

    // After the write card has named its own file, the menu items read that one.
    form().sdCard().setDataName(QStringLiteral("W_RegisteredInfo.bin"));
    // Unlike readCardPoints, this keeps the data name already set. It reads the empty list, and
    // the page is left with its header row alone.
    form().deviceFiles().importFromCard(ImportMode::Replace);
    EXPECT_EQ(grid().Rows(), 1);
}

TEST_F(EditorDeviceFilesTest, ACardFileThePowerCutShortIsRefusedBeforeAnyQuestion) {
    pageWithOnePoint();
    form().sdCard().setDrive(card.path());
    const QByteArray whole = fixture("three_records_office_second.bin");
    // A list with one record takes 2 + 536 + 2 = 540 bytes. Anything longer has a second record
    // for the cut below to fall into, and an empty fixture is caught here too.
    ASSERT_GT(whole.size(), 540);
    const QByteArray cuts[] = {
        whole.left(whole.size() - 1),          // the end marker's last byte missing
        whole.left(2 + 536 + 100),             // inside the second record
        whole.left(whole.size() - 2) + "\0\0", // the right length, no end marker
    };
    for (const QByteArray& cut : cuts) {
        writeCard(QStringLiteral("R_ResisteredInfo.bin"), cut);
        h.dialogs.messages.clear();
        h.dialogs.messageAnswers = {0}; // "地点データを読み込みますか": OK
        form().deviceFiles().readCardPoints(0);
        const QStringList texts = shown();
        // Two messages: the question whether to read, then the refusal. The overwrite question is
        // missing although the page holds a point, because the file is checked before the page
        // comes into play.
        ASSERT_EQ(texts.size(), 2) << cut.size();
        EXPECT_EQ(texts[0], kAskReadPoints);
        EXPECT_TRUE(texts[1].contains(QStringLiteral("不完全"))) << texts[1].toStdString();
        EXPECT_EQ(names(), QStringList{QStringLiteral("old")}) << "nothing read, nothing replaced";
    }
}

// Records how many messages had been shown at the moment the page first gained a row. Comparing
// the final state alone could not tell which came first.
TEST_F(EditorDeviceFilesTest, HomeOfficeNoticeComesBeforeTheRowsAppear) {
    h.writeFile(QStringLiteral("d.bin"), fixture("three_records_office_second.bin"));
    h.dialogs.openAnswers = {h.path(QStringLiteral("d.bin"))};
    // Zero means that no row has been seen yet. The stored value is therefore the message count
    // plus one, so that a row arriving before any message still registers, as 1.
    std::size_t messagesAtFirstRow = 0;
    const auto watch = [&] {
        if (grid().Rows() > 1 && messagesAtFirstRow == 0)
            messagesAtFirstRow = h.dialogs.messages.size() + 1;
    };
    // All three callbacks are watched because the first row may be announced through any of them.
    grid().view.rowsChanged = watch;
    grid().view.reset = watch;
    grid().view.cellChanged = [&](int, int) { watch(); };
    form().deviceFiles().importFromFile(ImportMode::Replace);
    // The callbacks hold references to local variables, so they are taken off before the test
    // ends.
    grid().view = {};
    EXPECT_EQ(shown(), QStringList{kHomeOfficeSkipped});
    // One message plus the offset of 1. A value of 1 would mean that the row came before the
    // notice, 0 that no row was noticed.
    EXPECT_EQ(messagesAtFirstRow, 2u) << "the notice had been shown when the first row came";
}

// The message begins with the designated drive, even though the file was chosen elsewhere. With no
// drive, nothing stands before the colon.
TEST_F(EditorDeviceFilesTest, UnreadableFileIsReportedAfterTheDrive) {
    for (const bool withDrive : {true, false}) {
        h.dialogs.messages.clear();
        form().sdCard().setDrive(withDrive ? card.path() : QString());
        // Chosen in the dialog, then gone before it could be opened.
        h.dialogs.openAnswers = {h.path(QStringLiteral("vanished.bin"))};
        form().deviceFiles().importFromFile(ImportMode::Replace);
        EXPECT_EQ(shown(), QStringList{(withDrive ? card.path() : QString()) +
                                       QStringLiteral(": エラーが発生しました")});
        EXPECT_FALSE(h.dialogs.messages[0].withCancel);
        EXPECT_EQ(grid().Rows(), 1);
    }
}

// Page files separate their fields with commas, so a comma within a name would shift the fields
// after it. The import puts a full-width comma in its place and says so.
TEST_F(EditorDeviceFilesTest, ReplacedNameCharactersAreReported) {
    h.writeFile(QStringLiteral("n.bin"),
                EncodeRegisteredInfo({{1, QStringLiteral("A,B"), 35.0, 135.0}}));
    h.dialogs.openAnswers = {h.path(QStringLiteral("n.bin"))};
    form().deviceFiles().importFromFile(ImportMode::Replace);
    EXPECT_EQ(shown(), QStringList{kNamesReplaced}) << "no home or office entry was there";
    EXPECT_EQ(names(), QStringList{QStringLiteral("A，B")});
}

// Identifies each handler by what reaches the fakes. No dialog answers are queued and no drive is
// set, so the commands stop early and leave the page alone.
TEST_F(EditorDeviceFilesTest, MenuItemsAndButtonsReachTheirHandlers) {
    form().fileMenu.item(QStringLiteral("replaceFromFileItem"))->click();
    form().fileMenu.item(QStringLiteral("appendFromFileItem"))->click();
    EXPECT_EQ(h.dialogs.openRequests.size(), 2u);
    form().fileMenu.item(QStringLiteral("replaceFromCardItem"))->click();
    form().fileMenu.item(QStringLiteral("appendFromCardItem"))->click();
    // One notice for each of the two card items. Neither asks whether to read first, unlike the
    // button pressed at the end.
    EXPECT_EQ(shown(), (QStringList{kNoSdCard, kNoSdCard}));
    form().fileMenu.item(QStringLiteral("registeredInfoExportItem"))->click();
    form().fileMenu.item(QStringLiteral("favListExportItem"))->click();
    ASSERT_EQ(h.dialogs.saveRequests.size(), 2u);
    // The two exports are told apart by their dialogs: the first by its file name, the second by
    // its extension.
    EXPECT_EQ(h.dialogs.saveRequests[0].initialFileName, QStringLiteral("RegisteredInfo.bin"));
    EXPECT_EQ(h.dialogs.saveRequests[1].defaultExtension, QStringLiteral(".txt"));
    form().poiExportButton.click();
    EXPECT_EQ(shown().last(), kPoiIntroduction);
    // Enabled by hand, since with no drive designated the button is disabled after start-up.
    form().cardImportButtons[0].setEnabled(true);
    form().cardImportButtons[0].click();
    // The question comes before the drive is checked, so it is asked even without a card.
    EXPECT_EQ(shown().sliced(shown().size() - 2), (QStringList{kAskReadPoints, kNoSdCard}));
}

TEST_F(EditorDeviceFilesTest, FilePopupRunsTheChosenCommand) {
    // -1 closes the popup without a press. 2 is the third button counted from zero, the
    // RegisteredInfo.bin export, whose save dialog is expected below.
    h.dialogs.fileMenuPresses = {-1, 2};
    form().fileMenuButton.click();
    ASSERT_EQ(h.dialogs.fileMenus.size(), 1u);
    EXPECT_EQ(h.dialogs.fileMenus[0].where.left, 1500);
    EXPECT_EQ(h.dialogs.fileMenus[0].where.top, 2500);
    EXPECT_EQ(h.dialogs.fileMenus[0].buttons,
              (QStringList{QStringLiteral("ファイルを指定して新規読み込み"),
                           QStringLiteral("ファイルを指定して追加読み込み"),
                           QStringLiteral("DiNAVI形式で書き出し(RegisteredInfo.bin)"),
                           QStringLiteral("BZN-350形式で書出(FavList.txt)")}));
    EXPECT_TRUE(h.dialogs.saveRequests.empty()) << "closed without a press";
    form().fileMenuButton.click();
    ASSERT_EQ(h.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(h.dialogs.saveRequests[0].title, QStringLiteral("ファイルの保存"));
}

// --- DiNAVI export ----------------------------------------------------------------

TEST_F(EditorDeviceFilesTest, DiNaviExportWritesThePageImage) {
    // The first export has no answer queued and so is cancelled; it is there to show what the
    // dialog is asked for when no folder has been used yet.
    form().deviceFiles().WriteRegisteredInfo();
    ASSERT_EQ(h.dialogs.saveRequests.size(), 1u);
    const FileDialogOptions& options = h.dialogs.saveRequests[0];
    EXPECT_EQ(options.filter, QStringLiteral("RegisteredInfo.bin|RegisteredInfo.bin"));
    EXPECT_EQ(options.defaultExtension, QStringLiteral(".bin"));
    EXPECT_EQ(options.initialFolder, h.folders.documentsFolder) << "nothing used before";
    EXPECT_TRUE(options.folderMustExist);

    h.dialogs.saveAnswers = {cardPath(QStringLiteral("RegisteredInfo.bin"))};
    form().deviceFiles().WriteRegisteredInfo();
    // An empty page still makes a valid file: the 2-byte marker at the start and again at the end,
    // with no record between.
    EXPECT_EQ(readCard(QStringLiteral("RegisteredInfo.bin")), QByteArray::fromHex("15021502"));
    EXPECT_EQ(form().deviceFiles().exportFileName(),
              cardPath(QStringLiteral("RegisteredInfo.bin")));
    // The target did not exist, so there is nothing to ask, and success is not announced either.
    EXPECT_TRUE(shown().isEmpty());

    pageWithOnePoint();
    // This name is not written as it stands: the export adds (PC) to it, as the decoded record
    // shows.
    grid().setTextMatrix(1, ColName, QStringLiteral("自宅"));
    h.dialogs.saveAnswers = {cardPath(QStringLiteral("RegisteredInfo.bin")),
                             cardPath(QStringLiteral("RegisteredInfo.bin"))};
    // Answers the first of the two exports with cancel. The second finds no answer left, which
    // counts as OK, and overwrites the file.
    h.dialogs.messageAnswers = {1};
    form().deviceFiles().WriteRegisteredInfo();
    EXPECT_EQ(shown(), QStringList{cardPath(QStringLiteral("RegisteredInfo.bin")) +
                                   QStringLiteral("を上書きしてもよろしいですか")});
    // Still the 4 bytes of the empty list. With the point it would be 540.
    EXPECT_EQ(readCard(QStringLiteral("RegisteredInfo.bin")).size(), 4) << "cancel keeps it";
    form().deviceFiles().WriteRegisteredInfo();
    const auto records = DecodeRegisteredInfo(readCard(QStringLiteral("RegisteredInfo.bin")));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, QStringLiteral("自宅(PC)"));
    // The symbol is the sixth field of the page line, carried over into the record.
    EXPECT_EQ(records[0].symbol, 1);
}

TEST_F(EditorDeviceFilesTest, ExportsReportEmptyNamesAndFailedWrites) {
    // An accepted dialog with an empty name is not the same as a cancelled one: it is reported,
    // while cancelling stays silent.
    h.dialogs.saveAnswers = {QString(), QString()};
    form().deviceFiles().WriteRegisteredInfo();
    form().deviceFiles().writeFavList();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("ファイル名が指定されていません"),
                                    QStringLiteral("ファイル名がしていされていません")}));

    h.dialogs.messages.clear();
    // The folder "gone" is never made, so opening the file for writing fails.
    const QString nowhere = cardPath(QStringLiteral("gone/RegisteredInfo.bin"));
    h.dialogs.saveAnswers = {nowhere};
    form().deviceFiles().WriteRegisteredInfo();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].startsWith(nowhere + QStringLiteral("に保存できませんでした。")));
}

// --- BZN-350 export -----------------------------------------------------------------

TEST_F(EditorDeviceFilesTest, FavListHoldsThePageAndBznTmpItsFolder) {
    const QString target = cardPath(QStringLiteral("FavList.txt"));
    // Page files are in Shift_JIS, so the text is encoded before it is written. The second line is
    // a row without values, which must survive the export as a line of its own.
    h.writeFile(
        QStringLiteral("ptmp/tmp0.tmp"),
        EncodeShiftJis(
            QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n,,,,,,0\n"))
            .bytes);
    form().pages().readPage(0);
    h.dialogs.saveAnswers = {target};
    form().deviceFiles().writeFavList();
    const FileDialogOptions& options = h.dialogs.saveRequests[0];
    EXPECT_EQ(options.filter, QStringLiteral("*.txt|*.txt"));
    EXPECT_EQ(options.initialFileName, QStringLiteral("FavList.txt"));
    // The last two fields of a page line are replaced by a single 1: "...,3,0" becomes "...,1",
    // and the seven fields of the blank row ",,,,,,0" become the six of ",,,,,1".
    EXPECT_EQ(DecodeShiftJis(readCard(QStringLiteral("FavList.txt"))),
              QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,1\n,,,,,1\n"));
    // The raw bytes of 東京駅 in Shift_JIS. Decoding alone would not pin the encoding so directly.
    EXPECT_TRUE(readCard(QStringLiteral("FavList.txt")).startsWith("\x93\x8c\x8b\x9e\x89\x77,"));
    // The export also records the folder it used, with a closing slash and a CR LF, while the list
    // itself ends its lines with LF.
    EXPECT_EQ(h.readFile(QStringLiteral("bzn.tmp")),
              (card.path() + QStringLiteral("/\r\n")).toUtf8());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(EditorDeviceFilesTest, CancellingTheFavListOverwriteLeavesBothFiles) {
    writeCard(QStringLiteral("FavList.txt"), "keep");
    // Holds earlier content to show that the folder is recorded after the overwrite question, not
    // when the dialog closes.
    h.writeFile(QStringLiteral("bzn.tmp"), "before\r\n");
    pageWithOnePoint();
    h.dialogs.saveAnswers = {cardPath(QStringLiteral("FavList.txt"))};
    h.dialogs.messageAnswers = {1};
    form().deviceFiles().writeFavList();
    EXPECT_EQ(shown(), QStringList{cardPath(QStringLiteral("FavList.txt")) +
                                   QStringLiteral("を上書保存してもよろしいですか")});
    EXPECT_EQ(readCard(QStringLiteral("FavList.txt")), "keep");
    EXPECT_EQ(h.readFile(QStringLiteral("bzn.tmp")), "before\r\n");
}

// --- Gorilla/Strada export ----------------------------------------------------------

class EditorPoiExportTest : public EditorDeviceFilesTest {
protected:
    // The lines holding a lone # enclose the part repeated for each point, H and F stand for the
    // text before and after it, and #NAME#, #LAT# and #LON# are filled in.
    void SetUp() override {
        EditorDeviceFilesTest::SetUp();
        h.writeFile(QStringLiteral("ストラーダpoiテンプレート.txt"),
                    "H\r\n#\r\n#NAME#=#LAT#/#LON#\r\n#\r\nF\r\n");
        h.writeFile(
            QStringLiteral("ptmp/tmp0.tmp"),
            EncodeShiftJis(
                QStringLiteral("東京タワー,35.658581,139.745433,6259,2008/05/01 13:45:00,3,0\n"))
                .bytes);
        form().pages().readPage(0);
    }
    // Degrees, minutes and seconds after a datum shift. Converted directly, 35.658581 would be
    // 35,39,30.9 and 139.745433 would be 139,44,43.6; the expected 19.2 and 55.2 are the same
    // place on the old Tokyo datum. The # lines do not appear in the output.
    static QString expectedPoi() {
        return QStringLiteral("H\r\n東京タワー=35,39,19.2/139,44,55.2\r\nF\r\n");
    }
};

TEST_F(EditorPoiExportTest, PathInTheDriveFolderIsWrittenAtOnce) {
    // Lower case on purpose: the folder name is matched without regard to case, so this path is
    // accepted as it is and no question follows.
    QDir(card.path()).mkdir(QStringLiteral("drive"));
    const QString target = cardPath(QStringLiteral("drive/x.poi"));
    h.dialogs.saveAnswers = {target};
    form().deviceFiles().writePoiFile();
    const FileDialogOptions& options = h.dialogs.saveRequests[0];
    EXPECT_EQ(options.title, QStringLiteral("ファイルの保存"));
    EXPECT_EQ(options.filter, QStringLiteral("*.poi|*.poi"));
    EXPECT_EQ(options.defaultExtension, QStringLiteral(".poi"));
    EXPECT_EQ(options.initialFolder, QStringLiteral("/")) << "the program folder's volume";
    // Just the introduction and the success notice, since the folder is already a suitable one.
    EXPECT_EQ(shown(),
              (QStringList{kPoiIntroduction, target + QStringLiteral("に保存完了しました。")}));
    EXPECT_EQ(DecodeShiftJis(readCard(QStringLiteral("drive/x.poi"))), expectedPoi());
    EXPECT_EQ(form().deviceFiles().exportFileName(), target);
    for (const auto& message : h.dialogs.messages) { // at the button's corner
        EXPECT_EQ(message.where.left, form().window.Left() + 8300);
        EXPECT_EQ(message.where.top, form().window.Top() + 3480);
    }
}

TEST_F(EditorPoiExportTest, OtherFoldersAreRedirectedToDriveAfterTwoQuestions) {
    // The folder "data" does not exist and is not created; the file goes to DRIVE on the card
    // under the name that was chosen.
    const QString chosen = cardPath(QStringLiteral("data/spot.poi"));
    const QString redirected = cardPath(QStringLiteral("DRIVE/spot.poi"));
    h.dialogs.saveAnswers = {chosen};
    form().deviceFiles().writePoiFile();
    // The order matters: consent to make the folder, then consent to the changed path, and the
    // success notice only after writing. The first two can be cancelled, the last cannot.
    EXPECT_EQ(shown(), (QStringList{kPoiIntroduction, kAskCreateDriveFolder,
                                    redirected + QStringLiteral("　で保存します。"),
                                    redirected + QStringLiteral("に保存完了しました。")}));
    EXPECT_TRUE(h.dialogs.messages[1].withCancel);
    EXPECT_TRUE(h.dialogs.messages[2].withCancel);
    EXPECT_FALSE(h.dialogs.messages[3].withCancel);
    EXPECT_EQ(DecodeShiftJis(readCard(QStringLiteral("DRIVE/spot.poi"))), expectedPoi());
    // The path remembered is the one written to, not the one chosen in the dialog.
    EXPECT_EQ(form().deviceFiles().exportFileName(), redirected);
}

// cancelAt is the index of the message to refuse. Index 0 is the introduction, which is answered
// with OK in both rounds.
TEST_F(EditorPoiExportTest, CancellingAnyQuestionWritesNothing) {
    for (const int cancelAt : {1, 2}) {
        // Starts each round without the folder, so that its presence afterwards is the work of
        // that round.
        QDir(cardPath(QStringLiteral("DRIVE"))).removeRecursively();
        h.dialogs.messages.clear();
        h.dialogs.saveAnswers = {cardPath(QStringLiteral("data/spot.poi"))};
        h.dialogs.messageAnswers = cancelAt == 1 ? std::deque<int>{0, 1} : std::deque<int>{0, 0, 1};
        form().deviceFiles().writePoiFile();
        EXPECT_EQ(shown().size(), cancelAt + 1);
        // The folder is made as soon as the first question is accepted, so refusing the second
        // leaves it behind, empty.
        EXPECT_EQ(QDir(cardPath(QStringLiteral("DRIVE"))).exists(), cancelAt == 2);
        EXPECT_EQ(readCard(QStringLiteral("DRIVE/spot.poi")), "<missing>");
    }
    h.dialogs.messages.clear();
    // Both queued save answers have been used up by now, so this dialog counts as cancelled and
    // the introduction is all that is shown.
    form().deviceFiles().writePoiFile(); // dialog cancelled
    EXPECT_EQ(shown(), QStringList{kPoiIntroduction});
}

TEST_F(EditorPoiExportTest, TemplateOrWriteFailuresAreReported) {
    // With DRIVE in place there are no questions, so the second message has to be the complaint
    // about the template.
    QDir(card.path()).mkdir(QStringLiteral("DRIVE"));
    h.writeFile(QStringLiteral("ストラーダpoiテンプレート.txt"), "no sections\r\n");
    h.dialogs.saveAnswers = {cardPath(QStringLiteral("DRIVE/x.poi"))};
    form().deviceFiles().writePoiFile();
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown()[1].startsWith(
        QStringLiteral("ストラーダpoiテンプレート.txtの形式が正しくありません。")));
    // A bad template must not leave an empty or partial file at the target.
    EXPECT_EQ(readCard(QStringLiteral("DRIVE/x.poi")), "<missing>");

    // The DRIVE folder cannot be made: a file of that name is in the way.
    QDir(cardPath(QStringLiteral("DRIVE"))).removeRecursively();
    // With a plain file of this name in the way, neither the folder nor a file inside it can be
    // created.
    writeCard(QStringLiteral("DRIVE"), "a file");
    // A usable template again, so that the failure below comes from writing and not from the
    // template.
    h.writeFile(QStringLiteral("ストラーダpoiテンプレート.txt"), "H\r\n#\r\nR\r\n#\r\nF\r\n");
    h.dialogs.messages.clear();
    h.dialogs.saveAnswers = {cardPath(QStringLiteral("x.poi"))};
    form().deviceFiles().writePoiFile();
    // The introduction, the two questions and the failure. A folder that could not be made gets no
    // message of its own; it shows up when saving fails.
    ASSERT_EQ(shown().size(), 4);
    EXPECT_TRUE(shown()[3].startsWith(cardPath(QStringLiteral("DRIVE/x.poi")) +
                                      QStringLiteral("に保存できませんでした。")));
}

} // namespace
} // namespace pinwright
