// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/files/dialog_folders.h"
#include "fakes/editor_harness.h"
#include "fakes/fake_standard_folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;
using pinwright::testing::FakeStandardFolders;

namespace {

// Checks which folder a file dialog starts in and which file name it proposes. The early tests
// call DialogStartFolder, RememberDialogFolder and PageFileName directly; the later ones run the
// editor form and read the requests that its fake dialogs recorded. Remembered folders are kept
// per program folder and per dialog kind, so remembering and asking must name the same program
// folder to meet. Wherever no usable folder is known, the expected answer is the documents folder.
class DialogFoldersTest : public ::testing::Test {
protected:
    QTemporaryDir program;
    QTemporaryDir user;
    FakeStandardFolders standard;

    QString start(const QString& settingsFolder, DialogFileKind kind) const {
        return DialogStartFolder(program.path(), settingsFolder, kind, &standard);
    }
};

} // namespace

TEST_F(DialogFoldersTest, TheSettingsFolderWhenItIsAFolderOfTheUsers) {
    // Spelled with native separators and one at the end, unlike the program.path() that start()
    // passes, so the match with the program folder has to hold across both spellings.
    const QString withSeparator = QDir::toNativeSeparators(program.path()) + QDir::separator();
    struct Case {
        const char* what;
        QString settingsFolder;
        QString expected;
    };
    const Case cases[] = {
        {"a folder of the user's", user.path(), user.path()},
        {"empty", QString(), standard.documentsFolder},
        {"the program folder the settings were seeded with", withSeparator,
         standard.documentsFolder},
        {"a drive letter of another system", QStringLiteral("E"), standard.documentsFolder},
        {"a folder that is gone", user.path() + "/gone", standard.documentsFolder},
    };
    for (const Case& c : cases)
        EXPECT_EQ(start(c.settingsFolder, DialogFileKind::PointFile), c.expected) << c.what;
}

TEST_F(DialogFoldersTest, EachKindOpensWhereItWasLastUsed) {
    QDir(user.path()).mkpath("exports");
    // Neither file is created: remembering works from the path alone and keeps the folder part.
    // The exports folder does have to exist, because a missing folder is passed over when a dialog
    // asks.
    RememberDialogFolder(program.path(), DialogFileKind::PointFile, user.path() + "/a.gpx");
    RememberDialogFolder(program.path(), DialogFileKind::Export, user.path() + "/exports/p.txt");
    EXPECT_EQ(start(QString(), DialogFileKind::PointFile), user.path());
    EXPECT_EQ(start(QString(), DialogFileKind::Export), user.path() + "/exports");
    EXPECT_EQ(start(QString(), DialogFileKind::FavList), standard.documentsFolder) << "not used";
    EXPECT_EQ(start(QString(), DialogFileKind::RegisteredInfo), standard.documentsFolder);

    // The parent, user.path(), still exists here, yet the answer falls back to the documents
    // folder and not to the nearest folder left.
    QDir(user.path() + "/exports").removeRecursively();
    EXPECT_EQ(start(QString(), DialogFileKind::Export), standard.documentsFolder)
        << "a remembered folder that is gone";
}

TEST(PageFileName, ThePagesNameAsAFileName) {
    struct Case {
        QString page;
        QString expected;
    };
    // A star is dropped while the other forbidden characters each become an underscore, even at
    // the end. In the last case >, | and the quote give the three underscores before y, and the
    // quote and backslash the two after it. A name with nothing left becomes "page".
    const Case cases[] = {
        {"東京", "東京.txt"}, {"旅行*", "旅行.txt"}, {"a/b:c?", "a_b_c_.txt"},
        {"  P3 ", "P3.txt"},  {"*", "page.txt"},     {"<x>|\"y\"\\", "_x___y__.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageFileName(c.page, ".txt"), c.expected) << c.page.toStdString();
}

namespace {

class EditorDialogFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be in place before start(). The same bytes are compared after the restart below.
        h.writeFile("pinwright.ini", "\r\n3\r\n");
        ASSERT_TRUE(h.form->start());
    }
    EditorHarness h;
    QTemporaryDir user;
};

} // namespace

TEST_F(EditorDialogFoldersTest, AnImportedFilesFolderIsWhereTheNextImportOpensAfterARestart) {
    const QString gpx = user.path() + "/trip.gpx";
    {
        // The inner scope closes the file, so its bytes are on disk before the import opens it.
        QFile file(gpx);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<gpx><wpt lat=\"35.0\" lon=\"135.0\"><name>A</name></wpt></gpx>");
    }
    h.dialogs.openAnswers = {gpx};
    h.form->deviceFiles().importFromFile(ImportMode::Replace);
    ASSERT_EQ(h.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(h.dialogs.openRequests[0].initialFolder, h.folders.documentsFolder);

    // The dialogs belong to the harness and outlive the form, so the request after the restart is
    // counted as the second.
    h.form->close();
    h.makeForm();
    ASSERT_TRUE(h.form->start());
    h.form->deviceFiles().importFromFile(ImportMode::Replace);
    ASSERT_EQ(h.dialogs.openRequests.size(), 2u);
    EXPECT_EQ(h.dialogs.openRequests[1].initialFolder, user.path());
    EXPECT_EQ(h.readFile("pinwright.ini"), "\r\n3\r\n") << "the first line as it was";
}

TEST_F(EditorDialogFoldersTest, ExportsProposeThePageNameAndFavListItsOwn) {
    h.form->tabs.setTabCaption(0, "東京");
    h.form->deviceFiles().exportInChosenFormat();
    h.form->deviceFiles().writeFavList();
    h.form->deviceFiles().WriteRegisteredInfo();
    ASSERT_EQ(h.dialogs.saveRequests.size(), 3u);
    EXPECT_EQ(h.dialogs.saveRequests[0].initialFileName, "東京.txt");
    EXPECT_EQ(h.dialogs.saveRequests[1].initialFileName, "FavList.txt");
    EXPECT_EQ(h.dialogs.saveRequests[2].initialFileName, "RegisteredInfo.bin");
    for (const FileDialogOptions& options : h.dialogs.saveRequests)
        EXPECT_EQ(options.initialFolder, h.folders.documentsFolder) << options.title.toStdString();

    // The first export is asked before anything was chosen, so only the second one's request can
    // show the remembered folder.
    h.dialogs.saveAnswers = {user.path() + "/out.txt"};
    h.form->deviceFiles().exportInChosenFormat();
    h.form->deviceFiles().exportInChosenFormat();
    EXPECT_EQ(h.dialogs.saveRequests.back().initialFolder, user.path());
    h.form->deviceFiles().writeFavList();
    EXPECT_EQ(h.dialogs.saveRequests.back().initialFolder, h.folders.documentsFolder)
        << "a kind of its own";
}
