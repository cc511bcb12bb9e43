// SPDX-License-Identifier: GPL-3.0-or-later
// The status line (StatusText) after every operation that changes points or
// files: each leaves its own outcome there, so the message of an earlier
// operation never stands.

#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"
#include "support/page_lines.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace pinwright;
using pinwright::testing::EditorHarness;
using pinwright::testing::NumberedPointLine;
using pinwright::testing::NumberedPoints;

namespace {

// Runs the window's operations one by one and compares the exact text each leaves in the status
// line. StatusLine prepares a started window with two points, a card folder and an earlier message
// in the caption. The table kCases pairs an operation, which queues its dialog answers and then
// works the control, with the text expected afterwards. The parameterized test builds a new
// StatusLine for every case, so no points, files or history pass from one to another. The last
// test instead chains operations on a single window to see each message replace the one before.
const QString kEarlier = QStringLiteral("3 地点を追加しました");

// Gives empty bytes when the file cannot be opened, so missing test data shows up as a wrong
// status text in the case that uses it.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window after start-up with page P1 holding P1 and P2, a folder standing
// for the designated SD card and the write card's programs in the program
// folder.
class StatusLine {
public:
    StatusLine() {
        // The card and the program files are in place before start(), so the window finds them
        // from the beginning.
        h.drives.drives = {{card.path(), QStringLiteral("CARD"), 1 << 30, 1 << 30}};
        h.writeFile(QStringLiteral("writesd/quellrunner"), "runner");
        h.writeFile(QStringLiteral("writesd/Copy.QRX"), "copy");
        h.writeFile(QStringLiteral("readsd/quellrunner"), "runner");
        h.writeFile(QStringLiteral("readsd/Copy.QRX"), "copy");
        // GoogleTest's fatal assertions cannot be used in a constructor, so the result is kept for
        // the test to check.
        started = form.start();
        // Written after start-up and then loaded by readPage(0): rows 1 and 2 hold the points, row
        // 0 the header.
        h.writeFile(QStringLiteral("ptmp/tmp0.tmp"), NumberedPoints(2));
        form.pages().readPage(0);
        form.sdCard().setDrive(card.path());
        // As the drive dialog leaves them once a drive is designated.
        for (Button* button : {&form.readCardButton, &form.writeCardButton,
                               &form.cardImportButtons[0], &form.cardImportButtons[1]})
            button->setEnabled(true);
        // Comes last, so that nothing in the preparation can overwrite it. Among the cases only
        // the cell left as it was expects this text to remain.
        form.StatusText.setCaption(kEarlier);
    }

    // Returns the full path, so that a call can be put straight into the queued dialog answers or
    // the command line arguments.
    QString file(const QString& name, const QByteArray& bytes) const {
        h.writeFile(name, bytes);
        return h.path(name);
    }
    // Writes past the window, directly into the card folder. If the file cannot be opened nothing
    // is written, and the case then fails on its status text.
    void onCard(const QString& name, const QByteArray& bytes) const {
        QFile out(QDir(card.path()).filePath(name));
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }
    // Puts the cursor on a data cell, as a click on it does.
    void goTo(int row, int col) {
        form.grid.setRow(row);
        form.grid.setCol(col);
        // Draws the selection back to the one cell. A case that needs more rows moves its end
        // afterwards: goTo(1, ...) and then setRowSel(2) select rows 1 and 2.
        form.grid.setRowSel(row);
        form.grid.setColSel(col);
    }
    // Goes through the cell editor as typing does, so the text is checked and formatted on commit:
    // a latitude typed as 35.5 is reported as 35.500000, and "north" is refused.
    void editCell(int row, int col, const QString& text) {
        goTo(row, col);
        // Opens the editor on the cursor's cell, so the cursor has to be placed first, and the new
        // text set only after this.
        form.rows().BeginCellEdit();
        form.cellEditor.setText(text);
        form.rows().CommitCellEdit();
    }
    void clearPage() {
        // Clearing asks first, so the answer must be queued before the click. 0 agrees; in the
        // card cases below, 1 declines. It is appended, so answers queued earlier are kept.
        h.dialogs.messageAnswers.push_back(0);
        form.tabMenu.item(QStringLiteral("clearPageItem"))->click();
    }
    // The status line shows paths with the platform's own separators, so the expected text needs
    // them too.
    QString cardShown() const { return QDir::toNativeSeparators(card.path()); }

    // Members are destroyed in reverse order: declared before the harness, the card folder
    // outlives the window that uses it.
    QTemporaryDir card;
    EditorHarness h;
    MainPresenter& form = *h.form;
    bool started = false;
};

struct Case {
    const char* operation;
    // Gets the window as an argument because the table is built before any window exists; the
    // lambdas capture nothing.
    std::function<void(StatusLine&)> run;
    // The status line afterwards; "{card}" stands for the card's folder and
    // "{folder}" for the program folder.
    const char* status;
};

// The third line has a word where the latitude belongs, so an import takes 2 points and reports 1
// skipped.
const QByteArray kTwoNewPointsAndANumberless =
    "T1,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n"
    "T2,36.000000,136.000000,6259,2008/05/01 13:45:00,3,0\n"
    "bad,north,135.000000,6259,2008/05/01 13:45:00,3,0\n";
// The first line repeats point 1 of the prepared page. Adding this file therefore gives 1 new
// point and 1 left out as already there.
const QByteArray kOneOnThePageAndOneNew =
    NumberedPointLine(1) + "T1,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n";

// The expected counts all follow from the two points the constructor puts on the page. GoogleTest
// names the cases by their position, so a case put in the middle renumbers those after it.
const Case kCases[] = {
    // --- Imports of every kind ---
    {"新規読込 from a file",
     [](StatusLine& s) {
         // Three lines: two are read, the one without a latitude is skipped, and the two points of
         // the page are reported as replaced.
         s.h.dialogs.openAnswers = {
             s.file(QStringLiteral("list.txt"), kTwoNewPointsAndANumberless)};
         s.form.fileMenu.item(QStringLiteral("replaceFromFileItem"))->click();
     },
     "「list.txt」から 2 地点を読み込みました（前の 2 地点と置き換え、読み飛ばし 1 件）"},
    {"追加読込 from a file",
     [](StatusLine& s) {
         s.h.dialogs.openAnswers = {s.file(QStringLiteral("list.txt"), kOneOnThePageAndOneNew)};
         s.form.fileMenu.item(QStringLiteral("appendFromFileItem"))->click();
     },
     "「list.txt」から 1 地点を追加しました（ページにある 1 地点は除外）"},
    {"新規読込 of a device file",
     [](StatusLine& s) {
         // Of the three records two are read and one is skipped, as with the text list above.
         s.h.dialogs.openAnswers = {
             s.file(QStringLiteral("d.bin"), Fixture("three_records_office_second.bin"))};
         s.form.fileMenu.item(QStringLiteral("replaceFromFileItem"))->click();
     },
     "「d.bin」から 2 地点を読み込みました（前の 2 地点と置き換え、読み飛ばし 1 件）"},
    {"追加 from the SD card",
     [](StatusLine& s) {
         s.onCard(QStringLiteral("R_ResisteredInfo.bin"),
                  Fixture("three_records_office_second.bin"));
         // Button 1 adds to the page and button 0 replaces it; so this message has no part about
         // replaced points.
         s.form.cardImportButtons[1].click();
     },
     "SDカード（{card}）から 2 地点を追加しました（読み飛ばし 1 件）"},
    {"新規 from an SD card without data",
     [](StatusLine& s) { s.form.cardImportButtons[0].click(); },
     "SDカード（{card}）から読み込めませんでした"},
    {"a file no format reads",
     [](StatusLine& s) {
         // The extension alone does not make it readable: the content fits no format, and the
         // import reports failure.
         s.h.dialogs.openAnswers = {s.file(QStringLiteral("x.gpx"), "not a point file")};
         s.form.fileMenu.item(QStringLiteral("appendFromFileItem"))->click();
     },
     "「x.gpx」から読み込めませんでした"},
    {"a dropped file, as new",
     [](StatusLine& s) {
         // With no answer queued for the choice between new and added, the drop is carried out as
         // new. The command line case below queues 1 to get adding.
         s.form.deviceFiles().DropFile(
             s.file(QStringLiteral("drop.txt"), kTwoNewPointsAndANumberless));
     },
     "「drop.txt」から 2 地点を読み込みました（前の 2 地点と置き換え、読み飛ばし 1 件）"},
    {"a file of the command line, added",
     [](StatusLine& s) {
         s.h.dialogs.choiceAnswers = {1};
         s.form.deviceFiles().OpenCommandLine(
             {s.file(QStringLiteral("cli.txt"), kOneOnThePageAndOneNew)});
     },
     "「cli.txt」から 1 地点を追加しました（ページにある 1 地点は除外）"},
    {"a geo: address of the command line",
     [](StatusLine& s) {
         // The page already has two points, so the point without a name becomes 003.
         s.form.deviceFiles().OpenCommandLine({QStringLiteral("geo:35.5,139.25")});
     },
     "「003」を緯度 35.500000、経度 139.250000 に追加しました"},

    // --- Pages ---
    {"ページ消去", [](StatusLine& s) { s.clearPage(); }, "ページ「P1」の 2 地点を消去しました"},
    {"naming the page",
     [](StatusLine& s) {
         s.h.dialogs.inputAnswers = {QStringLiteral("旅行")};
         s.form.tabMenu.item(QStringLiteral("namePageItem"))->click();
     },
     "ページ「P1」の名前を「旅行」にしました"},
    {"numbering the names", [](StatusLine& s) { s.form.addNumbersButton.click(); },
     "2 地点の名称の先頭に連番をつけました"},
    {"removing the numbers",
     [](StatusLine& s) { s.form.numberingMenu.item(QStringLiteral("removeNumbersItem"))->click(); },
     "2 地点の名称の連番を消しました"},
    {"sorting by a column, twice",
     [](StatusLine& s) {
         // The first click sorts upwards and the second on the same column turns the order round,
         // hence 降順 in the message.
         s.form.grid.onHeaderClick(ColName);
         s.form.grid.onHeaderClick(ColName);
     },
     "名称で並べ替えました（降順）"},

    // --- History ---
    {"undo of ページ消去",
     [](StatusLine& s) {
         // The message of the undo names the operation taken back, not the undo alone.
         s.clearPage();
         s.form.editMenu.item(QStringLiteral("undoItem"))->click();
     },
     "元に戻しました: ページ消去"},
    {"redo of a cell edit",
     [](StatusLine& s) {
         s.editCell(1, ColName, QStringLiteral("東京駅"));
         // The redo needs an undone step to work on; the caption compared is the one the last call
         // leaves.
         s.form.history().undo();
         s.form.history().redo();
     },
     "やり直しました: セルの編集"},
    {"undo with nothing to undo", [](StatusLine& s) { s.form.history().undo(); },
     "元に戻す操作はありません"},
    {"redo with nothing to redo", [](StatusLine& s) { s.form.history().redo(); },
     "やり直す操作はありません"},
    {"バックアップから戻す",
     [](StatusLine& s) {
         s.clearPage(); // keeps the page of two points among the backups
         // Picks the first backup offered, which brings back the page as it was before
         // clearPage().
         s.h.safety.backupChoices = {0};
         s.form.editMenu.item(QStringLiteral("restoreBackupItem"))->click();
     },
     "ページ「P1」を 2008/05/01 12:34:56 のバックアップに戻しました（2 地点）"},

    // --- Cells and rows ---
    {"a name typed into its cell",
     [](StatusLine& s) { s.editCell(2, ColName, QStringLiteral("東京駅")); },
     "名称を「東京駅」にしました"},
    {"a cell left as it was", [](StatusLine& s) { s.editCell(1, ColName, QStringLiteral("P1")); },
     "3 地点を追加しました"},
    {"a cell emptied", [](StatusLine& s) { s.editCell(1, ColName, QString()); },
     "名称を空にしました"},
    {"a latitude as the page holds it",
     [](StatusLine& s) { s.editCell(1, ColLatitude, QStringLiteral("35.5")); },
     "緯度を「35.500000」にしました"},
    {"a refused latitude",
     [](StatusLine& s) { s.editCell(1, ColLatitude, QStringLiteral("north")); },
     "緯度の入力を受け付けませんでした"},
    {"deleting rows",
     [](StatusLine& s) {
         s.goTo(1, ColName);
         // Stretches the selection over rows 1 and 2, so both points go with one click.
         s.form.grid.setRowSel(2);
         s.form.rowButtons[2].click();
     },
     "2 行を削除しました"},
    {"moving a row down",
     [](StatusLine& s) {
         // Row 1 has a row below it to change places with; the case after this one starts from row
         // 2, which has one above.
         s.goTo(1, ColName);
         s.form.rowButtons[1].click();
     },
     "1 行を下へ移動しました"},
    {"moving a row up",
     [](StatusLine& s) {
         s.goTo(2, ColName);
         s.form.rowButtons[0].click();
     },
     "1 行を上へ移動しました"},
    {"空欄追加", [](StatusLine& s) { s.form.blankRowButton.click(); }, "空欄の行を追加しました"},
    {"cutting a row",
     [](StatusLine& s) {
         s.goTo(1, ColName);
         s.form.gridMenu.item(QStringLiteral("cutRowsItem"))->click();
     },
     "1 行を切り取りました"},
    {"copying two rows",
     [](StatusLine& s) {
         s.goTo(1, ColName);
         // As in deleting, the end of the selection decides how many rows are counted.
         s.form.grid.setRowSel(2);
         s.form.gridMenu.item(QStringLiteral("copyRowsItem"))->click();
     },
     "2 行をコピーしました"},
    {"pasting what was cut",
     [](StatusLine& s) {
         // The cut has to come first, as it supplies the rows to paste. Its own message is then
         // replaced by that of the paste.
         s.goTo(1, ColName);
         s.form.gridMenu.item(QStringLiteral("cutRowsItem"))->click();
         s.form.gridMenu.item(QStringLiteral("pasteRowsItem"))->click();
     },
     "1 行を貼り付けました"},

    // --- Exports ---
    {"他の形式で書き出し",
     [](StatusLine& s) {
         // The extension of the chosen name selects the format: .gpx is written here, while .xyz
         // further down matches none and is refused.
         s.h.dialogs.saveAnswers = {s.h.path(QStringLiteral("out.gpx"))};
         s.form.fileMenu.item(QStringLiteral("otherFormatExportItem"))->click();
     },
     "{folder}/out.gpx に 2 地点を書き出しました"},
    {"an export into a folder that is missing",
     [](StatusLine& s) {
         // The folder "missing" is not created for the export, so the write fails and the full
         // path is reported.
         s.h.dialogs.saveAnswers = {s.h.path(QStringLiteral("missing/out.gpx"))};
         s.form.fileMenu.item(QStringLiteral("otherFormatExportItem"))->click();
     },
     "{folder}/missing/out.gpx に書き出せませんでした"},
    {"an export with no format's extension",
     [](StatusLine& s) {
         s.h.dialogs.saveAnswers = {s.h.path(QStringLiteral("out.xyz"))};
         s.form.fileMenu.item(QStringLiteral("otherFormatExportItem"))->click();
     },
     "{folder}/out.xyz に書き出せませんでした"},
    {"RegisteredInfo.bin",
     [](StatusLine& s) {
         s.h.dialogs.saveAnswers = {s.h.path(QStringLiteral("RegisteredInfo.bin"))};
         s.form.fileMenu.item(QStringLiteral("registeredInfoExportItem"))->click();
     },
     "{folder}/RegisteredInfo.bin に 2 地点を書き出しました"},
    {"FavList",
     [](StatusLine& s) {
         s.h.dialogs.saveAnswers = {s.h.path(QStringLiteral("FavList.txt"))};
         s.form.fileMenu.item(QStringLiteral("favListExportItem"))->click();
     },
     "{folder}/FavList.txt に 2 地点を書き出しました"},
    {"a failed FavList",
     [](StatusLine& s) {
         s.h.dialogs.saveAnswers = {s.h.path(QStringLiteral("missing/FavList.txt"))};
         s.form.fileMenu.item(QStringLiteral("favListExportItem"))->click();
     },
     "{folder}/missing/FavList.txt に書き出せませんでした"},

    // --- Cards ---
    {"the write card",
     [](StatusLine& s) {
         // The card's data file is checked to be newer than the moment it was written.
         s.h.clock.fixed = QDateTime::currentDateTime();
         s.form.writeCardButton.click();
     },
     "{card}: にページ「P1」の 2 地点を書き込みました"},
    {"the write card declined",
     [](StatusLine& s) {
         // 1 declines the question. The case before queues no answer and the card is written.
         s.h.dialogs.messageAnswers = {1};
         s.form.writeCardButton.click();
     },
     "{card}: には書き込みませんでした"},
    {"the write card on a card taken out",
     [](StatusLine& s) {
         // The card folder still exists on disk, but the drive is gone from the list. The outcome
         // reads the same as when the user declines.
         s.h.drives.drives.clear();
         s.form.writeCardButton.click();
     },
     "{card}: には書き込みませんでした"},
    {"the read card", [](StatusLine& s) { s.form.readCardButton.click(); },
     "{card}: にNAVIから読出用プログラムを書き込みました"},
    {"the read card declined",
     [](StatusLine& s) {
         s.h.dialogs.messageAnswers = {1};
         s.form.readCardButton.click();
     },
     "{card}: にNAVIから読出用プログラムは書き込みませんでした"},
};

class StatusLineTest : public ::testing::TestWithParam<Case> {};

// The same steps for the whole table: a new window, the operation, then the full caption, not just
// a part of it.
TEST_P(StatusLineTest, TellsTheOutcomeInPlaceOfTheEarlierMessage) {
    const Case& c = GetParam();
    StatusLine s;
    ASSERT_TRUE(s.started);
    // Makes sure the earlier message really stands there; without it a stale caption could not be
    // told from a fresh one.
    ASSERT_EQ(s.form.StatusText.Caption(), kEarlier);
    c.run(s);
    // The folders are temporary and differ from run to run, so the table holds placeholders that
    // are filled in only here.
    const QString expected =
        QString::fromUtf8(c.status)
            .replace(QStringLiteral("{card}"), s.cardShown())
            .replace(QStringLiteral("{folder}"), QDir::toNativeSeparators(s.h.folder()));
    // The case names are only numbers, so a failure also prints the operation and the texts of the
    // dialogs that appeared.
    EXPECT_EQ(s.form.StatusText.Caption(), expected)
        << c.operation << "\n"
        << s.h.dialogs.messageTexts().join(QStringLiteral(" / ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, StatusLineTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest allows only ASCII letters, digits and underscores in
                             // these names, and the operations contain spaces and Japanese. The
                             // index gives Case0, Case1 and so on.
                             return "Case" + std::to_string(info.index);
                         });

// The stale message of the report: an import's count standing after the page
// was cleared, and the clearing's after it was undone.
TEST(StatusLineSequenceTest, EachOperationReplacesTheMessageOfTheOneBefore) {
    StatusLine s;
    ASSERT_TRUE(s.started);
    s.h.dialogs.openAnswers = {s.file(QStringLiteral("list.txt"), kTwoNewPointsAndANumberless)};
    // clearPage() adds a second 0 behind this one. Both are the same, so it makes no difference
    // which question takes which.
    s.h.dialogs.messageAnswers = {0};
    s.form.fileMenu.item(QStringLiteral("appendFromFileItem"))->click();
    EXPECT_EQ(s.form.StatusText.Caption(),
              QStringLiteral("「list.txt」から 2 地点を追加しました（読み飛ばし 1 件）"));
    // Two points from the preparation and two from the list make the 4 that are reported as
    // cleared.
    s.clearPage();
    EXPECT_EQ(s.form.StatusText.Caption(), QStringLiteral("ページ「P1」の 4 地点を消去しました"));
    EXPECT_EQ(s.form.grid.Rows(), 1);
    s.form.history().undo();
    EXPECT_EQ(s.form.StatusText.Caption(), QStringLiteral("元に戻しました: ページ消去"));
    // The header and the four points are back.
    EXPECT_EQ(s.form.grid.Rows(), 5);
    // The second undo reaches one step further, to the import, and leaves the header with the two
    // points from the beginning.
    s.form.history().undo();
    EXPECT_EQ(s.form.StatusText.Caption(), QStringLiteral("元に戻しました: 追加読込"));
    EXPECT_EQ(s.form.grid.Rows(), 3);
}

} // namespace
