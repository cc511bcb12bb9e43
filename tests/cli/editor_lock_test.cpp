// SPDX-License-Identifier: GPL-3.0-or-later
// Commands that would write the editor's pages wait for the editor: while it
// holds the program folder they refuse, and the other outputs go on.

#include "base/editor_lock.h"
#include "cli_files.h"
#include "cli_process.h"
#include "support/stale_lock.h"

#include <QLockFile>

namespace pinwright::testing {
namespace {

class EditorLockCli : public CliTest {
protected:
    QString pagePath() const { return homePath("ptmp/tmp0.tmp"); }
    CliRun convertInto(const QStringList& arguments) {
        // Page files are point lists with an extension of their own.
        return run(QStringList{"convert", fixturePath("points.txt"), "--to", "txt"} + arguments);
    }
};

TEST_F(EditorLockCli, AWriteIntoAPageIsRefusedWhileTheEditorRuns) {
    QLockFile editor(EditorLockPath(home.path()));
    ASSERT_TRUE(editor.tryLock(0));
    ASSERT_TRUE(QDir(home.path()).mkpath("ptmp"));
    const QString page = pagePath();
    const QString spelledOtherwise = homePath("ptmp/../ptmp/tmp1.tmp");
    for (const QStringList& arguments :
         {QStringList{page}, QStringList{"--add", page}, QStringList{spelledOtherwise}}) {
        const CliRun result = convertInto(arguments);
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errText().contains(QStringLiteral("エディタを終了")))
            << result.errText().toStdString();
        EXPECT_TRUE(result.errText().contains(QDir::toNativeSeparators(home.path())));
    }
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_FALSE(QFile::exists(homePath("ptmp/tmp1.tmp")));

    // Other outputs are no business of the editor's.
    const CliRun elsewhere = convertInto({homePath("out.txt")});
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.errText().toStdString();
    EXPECT_TRUE(QFile::exists(homePath("out.txt")));
}

TEST_F(EditorLockCli, APageIsWrittenWhenNoEditorOrOnlyACrashedOneHoldsTheFolder) {
    ASSERT_TRUE(QDir(home.path()).mkpath("ptmp"));
    const CliRun free = convertInto({pagePath()});
    EXPECT_EQ(free.exitCode, 0) << free.errText().toStdString();
    EXPECT_FALSE(readBytes(pagePath()).isEmpty());

    ASSERT_TRUE(QFile::remove(pagePath()));
    ASSERT_TRUE(LeaveStaleLock(EditorLockPath(home.path())));
    const CliRun afterCrash = convertInto({pagePath()});
    EXPECT_EQ(afterCrash.exitCode, 0) << afterCrash.errText().toStdString();
    EXPECT_FALSE(readBytes(pagePath()).isEmpty());
}

} // namespace
} // namespace pinwright::testing
