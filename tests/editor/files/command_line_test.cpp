// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command line once the window is up: geo: addresses add their
// point as "追加" does, files are imported after a new-or-add question.

#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

class EditorCommandLineTest : public ::testing::Test {
protected:
    // The command line is opened after start-up has finished, since the points go into the page
    // that is then showing.
    void SetUp() override { ASSERT_TRUE(form.start()); }

    // Gives the whole row as text, with the row number in cell 0 and the name in cell 1.
    QStringList row(int index) const {
        QStringList cells;
        for (int col = 0; col < PointColumnCount; ++col)
            cells << form.grid.TextMatrix(index, col);
        return cells;
    }

    EditorHarness h;
    // Bound to h's form, so h must stay declared before it: members are initialised in order of
    // declaration.
    MainPresenter& form = *h.form;
};

// The u and z parameters leave no trace in the row; the coordinates and the filled-in defaults are
// what count.
TEST_F(EditorCommandLineTest, GeoAddressAddsItsPointLikeThePasteBox) {
    form.deviceFiles().OpenCommandLine({"geo:35.681236,139.767125;u=10?z=17"});
    ASSERT_EQ(form.grid.Rows(), 2);
    EXPECT_EQ(row(1), (QStringList{"1", "001", "35.681236", "139.767125", "6259",
                                   "2008/05/01 12:34:56", "3"}));
    // The page is saved as after "追加".
    EXPECT_TRUE(h.readFile("ptmp/tmp0.tmp").startsWith("001,35.681236,139.767125,"))
        << h.readFile("ptmp/tmp0.tmp").toStdString();

    // The next one is appended after it, named by its row.
    form.deviceFiles().OpenCommandLine({"geo:-33.8568,151.2153"});
    ASSERT_EQ(form.grid.Rows(), 3);
    // The name is the row number padded to three digits, so row 2 becomes 002, and coordinates are
    // brought to six decimals: -33.8568 becomes -33.856800.
    EXPECT_EQ(row(2).mid(0, 4), (QStringList{"2", "002", "-33.856800", "151.215300"}));
}

// Coordinates in a system the editor does not take are turned away whole, not added unconverted.
// The notice repeats the system's name from the address.
TEST_F(EditorCommandLineTest, GeoAddressInAnotherSystemIsRefusedWithANotice) {
    form.deviceFiles().OpenCommandLine({"geo:35.681236,139.767125;crs=jgd2011"});
    EXPECT_EQ(form.grid.Rows(), 1);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.dialogs.messages[0].text.contains("jgd2011"));
}

// Mixes a plain path, the word "edit" and a file: URL in one call. The files are handled in the
// order given, and "edit" is passed over.
TEST_F(EditorCommandLineTest, EachFileIsImportedAsNewOrAddedAsAnswered) {
    h.writeFile("first.txt", "A,35.500000,139.250000,6259,2008/05/01 00:00:00,3,0\r\n");
    h.writeFile("second.txt", "B,36.500000,140.250000,6259,2008/05/01 00:00:00,1,0\r\n");
    h.dialogs.choiceAnswers = {0, 1}; // "新規読込" for the first, "追加読込" for the second
    form.deviceFiles().OpenCommandLine(
        {h.path("first.txt"), "edit", QUrl::fromLocalFile(h.path("second.txt")).toString()});

    // Two questions for three arguments, so "edit" raised none.
    ASSERT_EQ(h.dialogs.choices.size(), 2u);
    for (const auto& [index, file] : {std::pair{0, "first.txt"}, std::pair{1, "second.txt"}}) {
        const auto& question = h.dialogs.choices[static_cast<std::size_t>(index)];
        EXPECT_EQ(question.buttons, (QStringList{"新規読込", "追加読込", "キャンセル"}));
        // The file, and what each button does with the page.
        EXPECT_EQ(
            question.text.split("\r\n"),
            (QStringList{QString::fromUtf8(file) + " の地点を読み込みます。",
                         "新規読込: ページ「P1」の地点を消して、このファイルの地点にします。",
                         "追加読込: ページ「P1」の地点のあとに、このファイルの地点を追加します。",
                         "キャンセル: このファイルは読み込みません。"}));
    }
    EXPECT_TRUE(h.dialogs.fileMenus.empty());
    // Header, A and B. Had the second file replaced the page, there would be two rows and no A.
    ASSERT_EQ(form.grid.Rows(), 3);
    EXPECT_EQ(form.grid.TextMatrix(1, ColName), "A");
    EXPECT_EQ(form.grid.TextMatrix(2, ColName), "B");
    EXPECT_TRUE(h.readFile("ptmp/tmp0.tmp").contains("B,36.500000,140.250000"));
    EXPECT_TRUE(h.dialogs.openRequests.empty()) << "no open dialog for a given file";
}

// Two separate questions guard the page: the choice between new and add, then the overwrite
// question because the page holds a point. Refusing the second must keep that point.
TEST_F(EditorCommandLineTest, ANewImportAsksBeforeReplacingAPageWithPoints) {
    form.deviceFiles().OpenCommandLine({"geo:35.1,139.1"});
    h.writeFile("list.txt", "A,35.500000,139.250000,6259,2008/05/01 00:00:00,3,0\r\n");
    h.dialogs.choiceAnswers = {0};
    h.dialogs.messageAnswers = {1}; // "キャンセル" to the overwrite question
    form.deviceFiles().OpenCommandLine({h.path("list.txt")});
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.dialogs.messages[0].withCancel);
    ASSERT_EQ(form.grid.Rows(), 2);
    // The point from the geo: address, 35.1 at six decimals, and not the 35.500000 of the file.
    EXPECT_EQ(form.grid.TextMatrix(1, ColLatitude), "35.100000");
}

// No choice is queued, and an unanswered one counts as cancelled, so list.txt is skipped without a
// message. The single message is therefore about absent.gpx.
TEST_F(EditorCommandLineTest, ACancelledQuestionSkipsTheFileAndAMissingFileIsNamed) {
    h.writeFile("list.txt", "A,35.500000,139.250000,6259,2008/05/01 00:00:00,3,0\r\n");
    form.deviceFiles().OpenCommandLine({h.path("list.txt"), h.path("absent.gpx")});
    EXPECT_EQ(h.dialogs.choices.size(), 1u) << "asked for the file that exists only";
    EXPECT_EQ(form.grid.Rows(), 1);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.dialogs.messages[0].text.contains("absent.gpx"));
}

// No message either: the word must not be mistaken for the path of a missing file.
TEST_F(EditorCommandLineTest, TheWordEditAloneOpensNothing) {
    form.deviceFiles().OpenCommandLine({"edit"});
    EXPECT_TRUE(h.dialogs.choices.empty());
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(form.grid.Rows(), 1);
}

} // namespace
