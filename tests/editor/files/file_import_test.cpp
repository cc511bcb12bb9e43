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

// Drives the editor's import, export and drag and drop with dialog answers set beforehand, then
// checks the grid, the messages shown and the files written. Page 0 lives in ptmp/tmp0.tmp and
// reaches the grid through readPage(0), so a test writes that file first and loads it afterwards.
// Answers must be set before the action that asks for them. Messages pile up in the harness, so
// they are cleared wherever a later count has to start from none.
const QByteArray kTextLine = "T1,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n";
// Named differently from kTextLine's point, so the grid tells a kept page from a replaced or
// extended one.
const QByteArray kPageLine = "old,1.000000,2.000000,6259,2008/05/01 13:45:00,1,0\n";

// The main window after start-up, for imports by content, the export in
// any format and drag and drop.
class EditorFileImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(form().start());
        // Drops whatever start-up showed, so that shown() counts only what the test itself causes.
        h.dialogs.messageBoxes.clear();
        h.dialogs.messages.clear();
    }

    MainPresenter& form() { return *h.form; }
    Grid& grid() { return h.form->grid; }

    // Points start at row 1, so a page with one point has Rows() equal to 2 and a page without
    // points gives an empty list.
    QStringList names() {
        QStringList result;
        for (int row = 1; row < grid().Rows(); ++row)
            result << grid().TextMatrix(row, ColName);
        return result;
    }

    // Questions and notices come back in one list, in the order they were shown. Only the text is
    // kept; a test that needs withCancel reads h.dialogs.messages itself.
    QStringList shown() const {
        QStringList texts;
        for (const auto& message : h.dialogs.messages)
            texts << message.text;
        return texts;
    }

    // Overwrites the page file and reloads it, so it also resets a page that an earlier round
    // changed. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void pageWithOnePoint() {
        h.writeFile(QStringLiteral("ptmp/tmp0.tmp"), kPageLine);
        form().pages().readPage(0);
        ASSERT_EQ(grid().Rows(), 2);
    }

    testing::EditorHarness h;
};

TEST_F(EditorFileImportTest, TheContentDecidesNotTheExtension) {
    const QByteArray device = EncodeRegisteredInfo({{3, QStringLiteral("駅"), 35.0, 135.0}});
    const struct {
        const char* file;
        QByteArray bytes;
        QStringList names;
        QStringList messages;
    } cases[] = {
        // A device file under a point list's name is read as a device file;
        // it held no home or office entry, so nothing is said of them.
        {"device.txt", device, {QStringLiteral("駅")}, {}},
        // Point lines under a device file's name are a point list, silently.
        {"list.bin", kTextLine, {QStringLiteral("T1")}, {}},
        // A UTF-8 point list as pinwright-cli prints it.
        {"utf8.txt",
         QStringLiteral("東京,35.000000,135.000000,6259,d,3,0\n").toUtf8(),
         {QStringLiteral("東京")},
         {}},
    };
    // All rounds share one form. Each starts from an empty page, since a page with points would
    // bring up the overwrite question and break the expectation of no messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        h.writeFile(QStringLiteral("ptmp/tmp0.tmp"), QByteArray()); // an empty page
        form().pages().readPage(0);
        h.dialogs.messages.clear();
        h.writeFile(QString::fromUtf8(c.file), c.bytes);
        h.dialogs.openAnswers = {h.path(QString::fromUtf8(c.file))};
        form().deviceFiles().importFromFile(ImportMode::Replace);
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(shown(), c.messages);
    }
}

TEST_F(EditorFileImportTest, AFileOfNoKnownFormatIsRefusedBeforeAnythingIsAsked) {
    pageWithOnePoint();
    // The length is given because the last byte is zero; without it the array would end at that
    // byte and hold 7 bytes instead of 8.
    h.writeFile(QStringLiteral("photo.dat"), QByteArray("GIF89a\x01\x00", 8));
    h.dialogs.openAnswers = {h.path(QStringLiteral("photo.dat"))};
    form().deviceFiles().importFromFile(ImportMode::Replace);
    // The page holds a point, so an overwrite question would have made this two messages. One
    // message shows that the refusal came first.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("photo.dat")));
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("読み込める形式")));
    EXPECT_EQ(names(), QStringList{QStringLiteral("old")});
    EXPECT_EQ(h.readFile(QStringLiteral("ptmp/tmp0.tmp")), kPageLine);
}

TEST_F(EditorFileImportTest, APointListThatStopsEarlySaysWhereAndKeepsWhatCameBefore) {
    h.writeFile(QStringLiteral("list.txt"), kTextLine + "cut\n" + kTextLine);
    h.dialogs.openAnswers = {h.path(QStringLiteral("list.txt"))};
    form().deviceFiles().importFromFile(ImportMode::Replace);
    EXPECT_EQ(names(), QStringList{QStringLiteral("T1")});
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("1 件の地点を読み込みました")))
        << shown()[0].toStdString();
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("2 行目")));
}

TEST_F(EditorFileImportTest, APoiOfTheShippedTemplateReadsBackWithANotice) {
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(PINWRIGHT_SOURCE_DIR "/data/ストラーダpoiテンプレート.txt"),
                    h.path(QStringLiteral("ストラーダpoiテンプレート.txt"))));
    // Written by the export in any format, then read back by the import.
    h.writeFile(QStringLiteral("ptmp/tmp0.tmp"),
                EncodeShiftJis(QStringLiteral("東京駅,35.681236,139.767125,6259,"
                                              "2008/05/01 13:45:00,3,0\n"))
                    .bytes);
    // The page file is in Shift_JIS here, and loading it puts the point in the grid for the
    // export.
    form().pages().readPage(0);
    h.dialogs.saveAnswers = {h.path(QStringLiteral("spot.poi"))};
    form().deviceFiles().exportInChosenFormat();
    ASSERT_TRUE(h.exists(QStringLiteral("spot.poi")));
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();

    h.dialogs.openAnswers = {h.path(QStringLiteral("spot.poi"))};
    // The exported point is still on the page, so the import asks before overwriting; 0 agrees to
    // it.
    h.dialogs.messageAnswers = {0};
    form().deviceFiles().importFromFile(ImportMode::Replace);
    EXPECT_EQ(names(), QStringList{QStringLiteral("東京駅")});
    // Only the leading digits are compared, which leaves room for a small change in the later ones
    // on the way through the format.
    EXPECT_TRUE(grid().TextMatrix(1, ColLatitude).startsWith(QStringLiteral("35.681")));
    ASSERT_EQ(shown().size(), 2); // the overwrite question, then the notice
    EXPECT_EQ(shown()[0], kAskOverwritePage);
    EXPECT_TRUE(shown()[1].contains(QStringLiteral("1 件の地点を読み込みました")))
        << shown()[1].toStdString();
}

TEST_F(EditorFileImportTest, TheExportWritesTheFormatOfTheChosenExtension) {
    pageWithOnePoint();
    // Goes through the menu item to show that it leads to the same save dialog; the exports below
    // call the method directly.
    form().fileMenu.item(QStringLiteral("otherFormatExportItem"))->click();
    ASSERT_EQ(h.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(h.dialogs.saveRequests[0].filter, StandardFormats().saveFilter());

    h.dialogs.saveAnswers = {h.path(QStringLiteral("out.bin"))};
    form().deviceFiles().exportInChosenFormat();
    // One point gives 4 + 536 = 540 bytes. Only the size is checked, not the content.
    EXPECT_EQ(h.readFile(QStringLiteral("out.bin")).size(), 4 + 536);

    h.dialogs.saveAnswers = {h.path(QStringLiteral("out.txt"))};
    form().deviceFiles().exportInChosenFormat();
    // The text export of the page matches its page file byte for byte.
    EXPECT_EQ(h.readFile(QStringLiteral("out.txt")), kPageLine);

    // No format has the extension: said, nothing written.
    h.dialogs.messages.clear();
    h.dialogs.saveAnswers = {h.path(QStringLiteral("out.xyz"))};
    form().deviceFiles().exportInChosenFormat();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("拡張子")));
    EXPECT_FALSE(h.exists(QStringLiteral("out.xyz")));

    // A failed write names the file and leaves nothing behind.
    h.dialogs.messages.clear();
    // The folder no/folder is never created, so the file cannot be opened for writing.
    h.dialogs.saveAnswers = {h.path(QStringLiteral("no/folder/out.txt"))};
    form().deviceFiles().exportInChosenFormat();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(kSaveFailedSuffix));
}

TEST_F(EditorFileImportTest, ADroppedFileAsksNewOrAdd) {
    h.writeFile(QStringLiteral("list.txt"), kTextLine);
    // Answer 0 starts the page anew and leaves T1 alone; answer 1 adds, giving old and then T1.
    // The page is rebuilt in each round because the round before has changed it.
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        pageWithOnePoint();
        h.dialogs.messages.clear();
        // The first answer is new or add, the second the overwrite question.
        h.dialogs.messageAnswers = {answer, 0};
        form().deviceFiles().DropFile(h.path(QStringLiteral("list.txt")));
        // At least one, not exactly one, because the overwrite question may follow the first.
        ASSERT_GE(shown().size(), 1);
        EXPECT_TRUE(shown()[0].contains(QStringLiteral("list.txt")));
        EXPECT_TRUE(shown()[0].contains(QStringLiteral("新規")));
        EXPECT_TRUE(h.dialogs.messages[0].withCancel);
        EXPECT_EQ(names(), answer == 0
                               ? QStringList{QStringLiteral("T1")}
                               : (QStringList{QStringLiteral("old"), QStringLiteral("T1")}));
    }
}

TEST_F(EditorFileImportTest, DroppedTextAddsItsPointAsTheAddButtonDoes) {
    // The text carries only latitude and longitude, so the point gets the name 001. The page file
    // is there right after the drop, without a separate save.
    form().deviceFiles().DropText(QStringLiteral("35.681236,139.767125"));
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().TextMatrix(1, ColName), QStringLiteral("001"));
    EXPECT_FALSE(grid().TextMatrix(1, ColLatitude).isEmpty());
    EXPECT_TRUE(h.exists(QStringLiteral("ptmp/tmp0.tmp")));
    // Text without a point adds nothing.
    form().deviceFiles().DropText(QStringLiteral("no place here"));
    EXPECT_EQ(grid().Rows(), 2);
}

} // namespace
} // namespace pinwright
