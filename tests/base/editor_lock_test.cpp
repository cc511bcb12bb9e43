// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder's editor lock as other programs see it: held, free or
// left behind by an editor that crashed, and the name later starts meet at.

#include "base/editor_lock.h"
#include "support/stale_lock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

TEST(EditorLock, HeldOnlyWhileALiveProcessHoldsIt) {
    QTemporaryDir folder;
    EXPECT_FALSE(EditorHoldsFolder(folder.path()));
    EXPECT_FALSE(QFile::exists(EditorLockPath(folder.path()))) << "asking leaves no lock behind";
    {
        QLockFile editor(EditorLockPath(folder.path()));
        ASSERT_TRUE(editor.tryLock(0));
        EXPECT_TRUE(EditorHoldsFolder(folder.path()));
        EXPECT_TRUE(QFile::exists(EditorLockPath(folder.path()))) << "the editor's lock stays";
    }
    EXPECT_FALSE(EditorHoldsFolder(folder.path()));
}

TEST(EditorLock, ALockOfAnEndedProcessIsStaleAndCleared) {
    QTemporaryDir folder;
    ASSERT_TRUE(pinwright::testing::LeaveStaleLock(EditorLockPath(folder.path())));
    ASSERT_TRUE(QFile::exists(EditorLockPath(folder.path())));
    EXPECT_FALSE(EditorHoldsFolder(folder.path()));
    EXPECT_FALSE(QFile::exists(EditorLockPath(folder.path())));
}

TEST(EditorLock, ServerNameIsTheSameForEverySpellingOfOneFolderOnly) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("home/ptmp"));
    ASSERT_TRUE(QDir(root.path()).mkpath("other"));
    const QString home = QDir(root.path()).filePath("home");
    QStringList spellings = {home + "/", home + "/ptmp/.."};
#ifndef _WIN32
    // A symbolic link (QFile::link makes a shortcut file on Windows instead).
    ASSERT_TRUE(QFile::link(home, QDir(root.path()).filePath("linked")));
    spellings << root.path() + "/linked";
#endif

    const QString name = EditorServerName(home);
    EXPECT_TRUE(name.startsWith("pinwright-"));
    for (const QString& spelling : spellings)
        EXPECT_EQ(EditorServerName(spelling), name) << spelling.toStdString();
    EXPECT_NE(EditorServerName(QDir(root.path()).filePath("other")), name);
}

TEST(EditorLock, TheRefusalNamesTheFolderAndTheWayOut) {
    const QString text = EditorHoldsFolderText("/data/pinwright");
    // The folder as the system writes it ("\data\pinwright" on Windows).
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators("/data/pinwright")));
    EXPECT_TRUE(text.contains(QStringLiteral("エディタを終了")));
}

} // namespace
